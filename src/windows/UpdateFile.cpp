// Reading the update file: its elements are found by plain text search, not parsed as XML.
#include "framework/Application.h"
#include "framework/Text.h"
#include "windows/updateWindow.h"

std::string updateWindow::startTag(const std::string& name) const { return "<" + name + ">"; }

std::string updateWindow::endTag(const std::string& name) const { return "</" + name + ">"; }

// A missing start tag searches for the end tag from the tag's length on; a missing end tag
// gives Mid a length below zero, and so the empty text.
std::string updateWindow::returnValue(const std::string& body, const std::string& name) const {
  const int start = fw::InStr(body, startTag(name)) + fw::Len(startTag(name));
  const int end = fw::InStr(start, body, endTag(name));
  return fw::Mid(body, start, end - start);
}

bool updateWindow::HasElement(const std::string& body, const std::string& name) const {
  const int start = fw::InStr(body, startTag(name));
  return start > 0 && fw::InStr(start + fw::Len(startTag(name)), body, endTag(name)) > 0;
}

// Equality, not order: a lower version on the server also counts as another version. Fields
// after the third are not looked at.
bool updateWindow::IsRunningVersion(const std::string& version) {
  const fw::Application& app = fw::Application::Running();
  const int running[] = {app.MajorVersion(), app.MinorVersion(), app.BugVersion()};
  for (int field = 1; field <= 3; ++field)
    if (fw::Val(fw::NthField(version, ".", field)) != running[field - 1]) return false;
  return true;
}
