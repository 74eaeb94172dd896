// The upgrade offer of the update check.
#include "framework/Application.h"
#include "framework/BidiIsolation.h"
#include "framework/Browser.h"
#include "framework/MsgBox.h"
#include "shared/Addresses.h"
#include "windows/updateWindow.h"

void updateWindow::askUpgrade(const std::string& version, const std::string& description,
                              const std::string& download, bool free) {
  fw::MessageDialog offer;
  offer.Title = "New version available!";
  // The version and the description come from the server: each is shown isolated, so that a
  // direction mark or a right-to-left letter in it cannot reorder the program's own words.
  offer.Message = "Version " + fw::Isolated(version) + " is now available. ";
  offer.Message += "(You are using version " + fw::Application::Running().ShortVersion() + ".) ";
  offer.Message += free ? "This is a free upgrade. " : "This is a paid upgrade. ";
  offer.Message += "Would you like to automatically download ";
  offer.Message += free ? "this update (using your web browser)?" : "the trial version (using your web browser)?";
  // The dialog shows it as plain text, never as markup.
  offer.Explanation = fw::Isolated(description);
  offer.CancelButton = "Cancel";
  offer.AlternateButton = "Go to Website";
  offer.Icon = fw::msgbox::QuestionIcon;
  switch (offer.ShowModal()) {
    case fw::MessageDialog::Pressed::Cancel:
      Close();
      break;
    case fw::MessageDialog::Pressed::Action:
      fw::ShowURL(download);
      Close();
      break;
    case fw::MessageDialog::Pressed::Alternate:
      // The window stays open and idle until the user closes it.
      fw::ShowURL(addresses::MakerHomePage());
      break;
  }
}
