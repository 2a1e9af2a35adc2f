/*
 * Fills the replays panel: a fixed set of rows for kept runs, a choice of playback speed and,
 * where the device hands files over, export and import. The ReplaysPanel component is placed on
 * the body first, since the rows and controls are bound to it as they are made. Rows start hidden
 * and with placeholder text; the component holds pointers to their parts to fill and show them. An
 * operation's name carries its row or speed, such as "Watch0" or "Speed2", so the numbering here
 * and in the component must agree.
 */
#include <string>

#include "meta/panels/ReplaysPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Button.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Label.h"
#include "scenes/hall/HallPanels.h"
#include "scenes/kit/ButtonLook.h"
#include "scenes/kit/Widgets.h"

namespace scenes::hall {

namespace {

using game::ReplaysPanel;
using kit::ButtonColor;
using kit::Place;
using plat::Anchor;

constexpr float kRowWidth = 620.0f;
constexpr float kRowHeight = 46.0f;
// Rows are 46 high and 50 apart, which leaves 4 between them.
constexpr float kRowStep = 50.0f;

plat::Label& RowText(plat::Engine& engine, const char* name, plat::GameObject& row, const std::string& text,
                     kit::TextStyle style, float x, float width) {
  plat::Label& label = kit::Text(engine, name, &row, text, style, Place{Anchor::Left(), {x, 0.0f}, {width, kRowHeight}});
  label.align = plat::TextAlign::Left;
  return label;
}

// A kept run: what it was, where it went, and the controls to watch it and (on the page) to export it.
ReplaysPanel::Row AddRow(plat::Engine& engine, plat::GameObject& body, ReplaysPanel& panel, std::size_t index, bool files) {
  // The index goes into the object names and into the operation names, so it must be the row's
  // place in panel.rows.
  const std::string number = std::to_string(index);
  plat::GameObject& root = kit::Element(engine, "ReplayRow" + number, &body,
                                        Place{Anchor::Top(), {0.0f, 4.0f + static_cast<float>(index) * kRowStep}, {kRowWidth, kRowHeight}});
  plat::Label& title = RowText(engine, "title", root, plat::Tr("Last run"), kit::TextStyle::Body, 0.0f, 130.0f);
  title.bold = true;
  ReplaysPanel::Row row;
  row.root = &root;
  row.title = &title;
  // The detail starts at 135 and must end before Watch. With files it ends at 405 and Watch begins
  // at 620 - 58 - 140 = 422; without them it ends at 455 and Watch begins at 480.
  row.detail = &RowText(engine, "detail", root, "", kit::TextStyle::Body, 135.0f, files ? 270.0f : 320.0f);
  // With files, Watch moves 58 to the left: 46 for the export control and 12 of space.
  const float watchRight = files ? -58.0f : 0.0f;
  plat::Button& watch = kit::WideButton(engine, "WatchReplay" + number + "Btn", &root, plat::Tr("Watch"), ButtonColor::Green,
                                        Place{Anchor::Right(), {watchRight, 0.0f}, {140.0f, kRowHeight}}, "icon_play");
  watch.OnClick(panel, "Watch" + number);
  row.watch = &watch;
  if (files) {
    plat::Button& offer = kit::RoundButton(engine, "ExportReplay" + number + "Btn", &root, "icon_download",
                                           Place{Anchor::Right(), {0.0f, 0.0f}, {46.0f, 48.0f}});
    offer.OnClick(panel, "Export" + number);
    row.exportControl = &offer;
  }
  // An unused row must not show, so it stays hidden until the panel has a run to put in it.
  root.SetActive(false);
  return row;
}

// 1x, 2x and 4x side by side; the one chosen shows its colour, the others grey.
void AddSpeeds(plat::Engine& engine, plat::GameObject& body, ReplaysPanel& panel, float y) {
  kit::Text(engine, "speedTitle", &body, plat::Tr("Speed"), kit::TextStyle::Body, Place{Anchor::Top(), {-230.0f, y}, {120.0f, 56.0f}})
      .bold = true;
  // Index i reads both this array and kSpeeds, so the two need the same length and order; a speed
  // added there needs its caption here.
  constexpr const char* kCaptions[] = {plat::Tr("1x"), plat::Tr("2x"), plat::Tr("4x")};  // as kSpeeds
  float x = -90.0f;
  for (std::size_t i = 0; i < ReplaysPanel::kSpeeds.size(); ++i) {
    const int speed = ReplaysPanel::kSpeeds[i];
    const std::string name = std::to_string(speed) + "x";
    plat::Button& control = kit::WideButton(engine, "Speed" + name + "Btn", &body, kCaptions[i], ButtonColor::Orange,
                                            Place{Anchor::Top(), {x, y}, {120.0f, 56.0f}});
    control.OnClick(panel, "Speed" + std::to_string(speed));
    // The speed is captured by value because it is a local of this pass of the loop, while the
    // panel is a component that outlasts it. The look asks the panel itself, so no second record
    // of the chosen speed can fall out of step.
    control.gameObject().GetComponent<kit::ButtonLook>()->ready = [&panel, speed] { return panel.Speed() == speed; };
    // Three buttons land at -90, 45 and 180; at 120 wide, they stand 15 apart.
    x += 135.0f;
  }
}

// The page's import, and the line that says how an export or an import went.
void AddImport(plat::Engine& engine, plat::GameObject& body, ReplaysPanel& panel, float y) {
  kit::WideButton(engine, "ImportReplayBtn", &body, plat::Tr("Import"), ButtonColor::Green, Place{Anchor::Top(), {0.0f, y}, {250.0f, 64.0f}},
                  "icon_upload")
      .OnClick(panel, "ImportReplay");
  // The status line starts 70 below the button's top, 6 under its lower edge. The panel gets the
  // label so that it can replace this first hint with a result.
  panel.status = &kit::Text(engine, "ReplayTransferStatus", &body, plat::Tr("Keep a replay in a file, or bring one in."),
                            kit::TextStyle::Small, Place{Anchor::Top(), {0.0f, y + 70.0f}, {620.0f, 28.0f}});
}

}  // namespace

// The extra 110 is for the import control and its status line. FillReplaysPanel asks
// HasSaveTransfer too, so the height and the content follow one condition.
float ReplaysPanelHeight(plat::Engine& engine) { return HasSaveTransfer(engine) ? 610.0f : 500.0f; }

game::ReplaysPanel& FillReplaysPanel(plat::Engine& engine, plat::GameObject& body) {
  auto& panel = body.AddComponent<ReplaysPanel>();
  panel.audioSource = &body.AddComponent<plat::SoundSource>();
  panel.watchSfx = "panel_open";
  panel.refusedSfx = "not_enough";
  panel.loadedSfx = "purchase";
  const bool files = HasSaveTransfer(engine);
  // The files flag is read once and passed to every row, so export controls appear on all rows or
  // on none.
  for (std::size_t i = 0; i < ReplaysPanel::kRows; ++i) panel.rows[i] = AddRow(engine, body, panel, i, files);
  panel.emptyLine = &kit::Text(engine, "NoReplays", &body, std::string(ReplaysPanel::kNone), kit::TextStyle::Body,
                               Place{Anchor::Top(), {0.0f, 120.0f}, {600.0f, 60.0f}});
  // The last row ends at kRows * 50 (4 + the steps before it + 46), so the speeds begin 8 below it
  // whatever the number of rows.
  const float below = 8.0f + static_cast<float>(ReplaysPanel::kRows) * kRowStep;
  AddSpeeds(engine, body, panel, below);
  // The speed buttons are 56 high, so 74 puts the import 18 under them.
  if (files) AddImport(engine, body, panel, below + 74.0f);
  return panel;
}

}  // namespace scenes::hall
