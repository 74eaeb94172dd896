#include "framework/SpellChecker.h"

#include <hunspell.hxx>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QFileInfo>
#include <QString>
#include <QStringEncoder>

#include "framework/private/QtConvert.h"

namespace fw {

SpellChecker::SpellChecker(const std::vector<std::string>& folders, const std::string& language) {
  for (const std::string& folder : folders) {
    const std::string stem = folder + "/" + language;
    if (!QFileInfo::exists(ToQt(stem + ".aff")) || !QFileInfo::exists(ToQt(stem + ".dic"))) continue;
    hunspell_ = std::make_unique<Hunspell>((stem + ".aff").c_str(), (stem + ".dic").c_str());
    encoding_ = hunspell_->get_dict_encoding();
    return;
  }
}

SpellChecker::~SpellChecker() {
  if (!hunspell_) return;
  hunspell_.reset();
#ifdef __GLIBC__
  // The dictionary lies in tens of thousands of small blocks; freed, they stay with the
  // process unless the allocator is asked to hand the pages back.
  malloc_trim(0);
#endif
}

std::shared_ptr<SpellChecker> SpellChecker::English() {
  // Not an owner: the fields that check with it are.
  static std::weak_ptr<SpellChecker> english;
  std::shared_ptr<SpellChecker> live = english.lock();
  if (!live) {
    live = std::make_shared<SpellChecker>(std::vector<std::string>{"/usr/share/hunspell"}, "en_US");
    english = live;
  }
  return live;
}

std::string SpellChecker::Encoded(const std::string& word) const {
  if (encoding_ == "UTF-8") return word;
  // Older dictionaries keep their words in an 8-bit character set.
  QStringEncoder encoder(encoding_.c_str());
  if (!encoder.isValid()) return {};
  const QByteArray encoded = encoder.encode(ToQt(word));
  return encoder.hasError() ? std::string() : encoded.toStdString();
}

bool SpellChecker::Correct(const std::string& word) const {
  if (!hunspell_) return true;
  const std::string encoded = Encoded(word);
  return encoded.empty() || hunspell_->spell(encoded);
}

void SpellChecker::AddWord(const std::string& word) {
  if (!hunspell_) return;
  const std::string encoded = Encoded(word);
  if (!encoded.empty() && !hunspell_->spell(encoded)) hunspell_->add(encoded);
}

}  // namespace fw
