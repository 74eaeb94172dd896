#include "framework/SpellChecker.h"

#include <hunspell.hxx>

#include <QFileInfo>
#include <QString>
#include <QStringEncoder>

namespace fw {

SpellChecker::SpellChecker(const std::vector<std::string>& folders, const std::string& language) {
  for (const std::string& folder : folders) {
    const std::string stem = folder + "/" + language;
    if (!QFileInfo::exists(QString::fromStdString(stem + ".aff")) ||
        !QFileInfo::exists(QString::fromStdString(stem + ".dic")))
      continue;
    hunspell_ = std::make_unique<Hunspell>((stem + ".aff").c_str(), (stem + ".dic").c_str());
    encoding_ = hunspell_->get_dict_encoding();
    return;
  }
}

SpellChecker::~SpellChecker() = default;

const SpellChecker& SpellChecker::English() {
  static const SpellChecker english({"/usr/share/hunspell"}, "en_US");
  return english;
}

bool SpellChecker::Correct(const std::string& word) const {
  if (!hunspell_) return true;
  if (encoding_ == "UTF-8") return hunspell_->spell(word);
  // Older dictionaries keep their words in an 8-bit character set.
  QStringEncoder encoder(encoding_.c_str());
  if (!encoder.isValid()) return true;
  const QByteArray encoded = encoder.encode(QString::fromStdString(word));
  return encoder.hasError() || hunspell_->spell(encoded.toStdString());
}

}  // namespace fw
