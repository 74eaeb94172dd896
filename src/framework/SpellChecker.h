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

  // US English from the system's dictionary folder, shared by all that hold it and loaded
  // again once the last of them has let it go: the dictionary takes some 9 MB, so it is kept
  // only while a field checks with it.
  static std::shared_ptr<SpellChecker> English();

  bool HasDictionary() const { return hunspell_ != nullptr; }
  // A word in UTF-8; true without a dictionary, or for a word the dictionary cannot spell.
  bool Correct(const std::string& word) const;
  // Enters a word in the checker's own word list, kept beside the dictionary for as long as
  // the checker lives: names the dictionary cannot know, such as the program's own. Fields
  // checked later accept it; a word the checker accepts already is not entered twice, and
  // without a dictionary there is nothing to add to.
  void AddWord(const std::string& word);

 private:
  // The word in the dictionary's character set; empty when it cannot be written in it.
  std::string Encoded(const std::string& word) const;
  std::unique_ptr<Hunspell> hunspell_;
  std::string encoding_;
};

}  // namespace fw
