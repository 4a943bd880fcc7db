#pragma once

#include <string>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/scene/routine.h"
#include "game/core/catalogue/resurces.h"
#include "game/core/records/letter.h"
#include "game/core/singleton.h"

namespace online {

struct AuthorizationAccount;

/// Delivers letters to the player's mail in the save, and reads them. A letter is known by its text
/// key, so each reaches a save once: quests send theirs, the save manager the refund for reset
/// buildings, the game server its prizes, and every sign-in the letters of the running version.
class MailManager : public core::Singleton<MailManager> {
 public:
  /// An authored letter, whose item counts are rolled as it is sent.
  struct LetterView {
    static void Describe(engine::Fields<LetterView>& fields);

    /// A new letter with one stack for each entry of `items`, in order.
    core::Letter GetLetter() const;

    std::string text;  ///< A key of the string table "Mail".
    core::TypeLetter typeLetter = core::TypeLetter::Gaming;
    std::vector<core::Resurce> items;
    std::string questName;  ///< Of the quest log; empty for none.
  };

  /// A letter for the players of one version of the game.
  struct VersionLetterView {
    static void Describe(engine::Fields<VersionLetterView>& fields);

    /// Whether `version` is exactly the running game's version.
    bool IsCurrentVersion() const;

    std::string version;  ///< As the game reports it, such as "1.4.0".
    LetterView letterView;
  };

  static void Describe(engine::Fields<MailManager>& fields);

  /// Adds the letter to the save and saves, unless one with its text was sent before, read or not.
  static void SendLetter(core::Letter newLetter);
  /// Grants its items, starts its quest unless that has succeeded, marks it read and saves. False,
  /// with the message "NoInventorySpace" and nothing changed, when its items do not all fit the
  /// player's inventory. `letter` is one of the stored letters, and unread.
  static bool ReadLetter(const core::Letter& letter);

  /// Follows the sign-in manager: after every attempt, whether it worked or not, and once the save
  /// is ready, it sends the letters of the running version a second later.
  void SignIn(const AuthorizationAccount* account);

  const std::vector<VersionLetterView>& VersionLetterViews() const { return versionLetterViews; }

  /// After a letter has been sent or read.
  static inline engine::Signal<> OnUpdateMail;

 private:
  void AwakeSingletone() override;
  void Start() override;

  engine::Routine WaitForSave();
  engine::Routine SendVersionLetters();

  std::vector<VersionLetterView> versionLetterViews;
  bool isInitialized = false;  ///< Set once the save has first been ready, and never cleared.
};

}  // namespace online
