// Words checked against a Hunspell dictionary installed on the machine. Without the dictionary
// every word passes, so spell checking quietly does nothing.
#pragma once
#include <memory>
#include <string>
#include <vector>

class Hunspell;

namespace fw {

class SpellChecker {
 public:
  // The dictionary <language>.aff and <language>.dic from the first folder that has both.
  SpellChecker(const std::vector<std::string>& folders, const std::string& language);
  ~SpellChecker();
  SpellChecker(const SpellChecker&) = delete;
  SpellChecker& operator=(const SpellChecker&) = delete;

  // US English from the system's dictionary folder, loaded on first use and shared.
  static const SpellChecker& English();

  bool HasDictionary() const { return hunspell_ != nullptr; }
  // A word in UTF-8; true without a dictionary, or for a word the dictionary cannot spell.
  bool Correct(const std::string& word) const;

 private:
  std::unique_ptr<Hunspell> hunspell_;
  std::string encoding_;
};

}  // namespace fw
