/*
 * Builds a complete virus board from JSON widgets and gives tests short ways to play it. Board
 * assembles the menu with its patterns, slots, question and tutorial, and Build shows it, hands it
 * the data and starts a game. Tests then place kinds from Make on chosen cells and take turns
 * through Click and WalkTo, while the loss and win counters record how games end. The fixture owns
 * the data and kinds that the board works with.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/base/fields/fields.h"
#include "game/puzzles/virus/cell_data.h"
#include "game/puzzles/virus/views/cell_view.h"
#include "game/puzzles/virus/virus_puzzle_data.h"
#include "game/puzzles/virus/virus_puzzle_menu.h"
#include "tests/support/widget_test.h"

namespace puzzles::virus {

/// A virus board of plain widgets, with kinds made in the test, not authored.
class VirusBoardTest : public tests::WidgetTest {
 protected:
  static constexpr std::string_view kCentred = R"("pivot": [0.5, 0.5])";

  /// A cell or a line, with a look for each state.
  static std::string Looks() {
    // The order matches the "types" lists of the cell and the line: Close, Open, Selected,
    // Blocked. Changing it in one place only would pair states with the wrong look.
    return List(Box("Close", kCentred), Box("Open", kCentred, "", ""), Box("Selected", kCentred),
                Box("Blocked", kCentred));
  }

  static std::string Board() {
    // The parts are built as strings from the inside out, then nested in the final Box, where the
    // menu's references name them.
    const std::string cell =
        Box("Cell", Sized(150, 150),
            R"({"$type": "Picture", "blocksPointer": true}, {"$type": "VirusCellView",
            "types": [{"$ref": "Close"}, {"$ref": "Open"}, {"$ref": "Selected"}, {"$ref": "Blocked"}],
            "hpView": {"$ref": "Hp"}, "hpViewText": {"$ref": "HpText"},
            "attackView": {"$ref": "Attack"}, "attackViewText": {"$ref": "AttackText"},
            "openIcon": {"$ref": "Icon"}, "openEmpty": {"$ref": "Empty"},
            "openNonEmpty": {"$ref": "Kind"}, "animationNonEmpty": {"$ref": "Glow"}})",
            List(Looks(), Box("Hp", kCentred, "", Box("HpText", kCentred, R"({"$type": "Label"})")),
                 Box("Attack", kCentred, "", Box("AttackText", kCentred, R"({"$type": "Label"})")),
                 Box("Icon", kCentred, R"({"$type": "Picture"})"), Box("Empty", kCentred),
                 Box("Kind", kCentred), Box("Glow", kCentred)));
    // The length of 250 equals the distance that the menu tests expect between the centres of
    // joined cells.
    const std::string line = Box("Line", Sized(250, 10), R"({"$type": "LineView",
            "types": [{"$ref": "Close"}, {"$ref": "Open"}, {"$ref": "Selected"}, {"$ref": "Blocked"}]})",
                                 Looks());
    const std::string floating =
        Box("Float", kCentred, R"({"$type": "Label"}, {"$type": "FadeGroup"},
        {"$type": "VirusMessageView", "text": {"$ref": "."}, "canvasGroup": {"$ref": "."}})");
    // Both slots are built from these same strings, so their children share names and the slots
    // differ only in name and place.
    const std::string slot = R"({"$type": "Picture", "blocksPointer": true}, {"$type": "Button"},
        {"$type": "VirusItemView", "icon": {"$ref": "SlotIcon"}, "count": {"$ref": "SlotCount"}})";
    const std::string slotParts = List(Box("SlotIcon", kCentred, R"({"$type": "Picture"})"),
                                       Box("SlotCount", kCentred, R"({"$type": "Label"})"));
    const std::string question =
        Box("Question", Sized(600, 300), R"({"$type": "MessageMenu", "lable": {"$ref": "Text"},
            "ok": {"$ref": "Ok"}, "close": {"$ref": "No"}})",
            List(Box("Text", kCentred, R"({"$type": "Label"})"),
                 Box("Ok", At(0, 0, 100, 100), Solid(R"({"$type": "Button"})")),
                 Box("No", At(200, 0, 100, 100), Solid(R"({"$type": "Button"})"))));
    const std::string tutorial =
        Box("Tutorial", R"("anchorMin": [0, 0], "anchorMax": [1, 1])",
            R"({"$type": "VirusTutorialMenu", "canvas": {"$ref": "Canvas"},
            "outlineArea": {"$ref": "Outline"}, "selectableArea": {"$ref": "Hole"},
            "softMask": {"$ref": "Hole/Shade"}, "textViewArea": {"$ref": "TextBox"},
            "title": {"$ref": "Title"}, "lable": {"$ref": "Words"}, "okButton": {"$ref": "Read"}})",
            List(Box("Outline", kCentred), Box("Hole", kCentred, "", Box("Shade", kCentred)),
                 Box("TextBox", R"("position": [-500, 0], "size": [600, 400])", "",
                     List(Box("Title", kCentred, R"({"$type": "Label"})"),
                          Box("Words", kCentred, R"({"$type": "Label"})"),
                          Box("Read", At(0, 0, 100, 100), Solid(R"({"$type": "Button"})"))))));
    // Line, Cell and Float sit in the field as the patterns named by the menu's prefab references,
    // so a search of the field's children finds them beside the live objects. The virus and item
    // bars start at x = 1850, beyond the field's width of 1800. Two slots are given, which limits
    // a test to two different items.
    return Box("Board", R"("anchorMin": [0, 0], "anchorMax": [1, 1])",
               R"({"$type": "VirusPuzzleMenu", "messageMenu": {"$ref": "Question"},
            "cellPrefab": {"$ref": "Cell"}, "linePrefab": {"$ref": "Line"},
            "virusRect": {"$ref": "Virus"}, "itemsRect": {"$ref": "Bar"},
            "hpViewText": {"$ref": "VirusHp"}, "hpViewFill": {"$ref": "VirusHpFill"},
            "attackViewText": {"$ref": "VirusAttack"}, "attackViewFill": {"$ref": "VirusAttackFill"},
            "items": [{"$ref": "Slot1"}, {"$ref": "Slot2"}], "messageViewPrefab": {"$ref": "Float"},
            "heathColor": "#FF0000", "attackColor": "#00FF00", "tutorialMenu": {"$ref": "Tutorial"}})",
               List(Box("Field", At(0, 0, 1800, 1000), "", List(line, cell, floating)),
                    Box("Virus", At(1850, 900, 60, 100), "",
                        List(Box("VirusHp", kCentred, R"({"$type": "Label"})"),
                             Box("VirusHpFill", kCentred, R"({"$type": "Picture"})"),
                             Box("VirusAttack", kCentred, R"({"$type": "Label"})"),
                             Box("VirusAttackFill", kCentred, R"({"$type": "Picture"})"))),
                    Box("Bar", At(1850, 0, 60, 300), "",
                        List(Box("Slot1", At(0, 0, 60, 60), slot, slotParts),
                             Box("Slot2", At(0, 100, 60, 60), slot, slotParts))),
                    question, tutorial));
  }

  /// A kind made from its fields as JSON.
  template <class Kind>
  engine::Ref<Kind> Make(std::string_view json) {
    // The kind is moved to the heap before its reference is taken, so its address stays the same
    // when the vector grows. The fixture keeps ownership; the returned reference is valid only as
    // long as the fixture's list holds the kind.
    auto kind = std::make_unique<Kind>(engine::FromJson<Kind>(json));
    const engine::Ref<Kind> made = kind.get();
    kinds.push_back(std::move(kind));
    return made;
  }

  /// A 7 by 5 board whose kinds are placed by the test; the node is drawn into the last columns.
  void Build() {
    // Only the central node is set, so the dealt board has no other kinds to disturb a test. The
    // data and the handlers are in place before Reset deals the first game.
    data = std::make_unique<VirusPuzzleData>();
    data->centralNodeData = Make<CentralNodeData>(
        R"({"nameKey": "Node", "deskKey": "NodeText", "health": 70, "attack": 10})");
    Show(Board());
    board = NodeNamed("Board")->Get<VirusPuzzleMenu>();
    board->SetData(data.get());
    board->OnLose.Add(board.Get(), [this] { ++losses; });
    board->OnFinish.Add(board.Get(), [this] { ++wins; });
    board->Reset();
    Step();
  }

  // The result of CellAt is dereferenced unchecked, so x must be 0 to 6 and y 0 to 4. Fetch the
  // cell again after a Reset, which replaces the old board's cells.
  CellView& Cell(int x, int y) { return *board->CellAt({x, y}); }
  /// A turn on the cell, as a tap would give it.
  void Click(int x, int y) { board->OnClickCell(Cell(x, y)); }
  /// Takes the empty cells of row 0 up to column x.
  void WalkTo(int x) {
    // Column 0 is skipped because the game starts with (0, 0) taken. WalkTo(2) clicks (1, 0) and
    // then (2, 0), and each click is a turn that effects lasting several turns will count.
    for (int column = 1; column <= x; ++column) Click(column, 0);
  }

  // Members are destroyed in reverse order, so the data, which points at a kind, goes before the
  // kinds themselves.
  std::vector<std::unique_ptr<CellData>> kinds;
  std::unique_ptr<VirusPuzzleData> data;
  engine::Ref<VirusPuzzleMenu> board;
  int losses = 0;
  int wins = 0;
};

}  // namespace puzzles::virus
