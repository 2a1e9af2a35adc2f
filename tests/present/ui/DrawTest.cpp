#include <gtest/gtest.h>

#include <cmath>

#include "ControlCanvas.h"
#include "ControlScene.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"

namespace {

using plat::Anchor;
using ui_test::ControlCanvas;

struct FillCase {
  plat::ImageFill fill;
  float share;
  const char* kind;    // what the canvas is asked to draw
  float shownShare;    // the share it is asked for (horizontal: of the width and the picture)
};

// The share is clamped to 0..1 before it reaches the canvas: 1.7 draws as 1 and -0.3 as 0. A Whole
// fill ignores its share, so 0.3 still shows the full bar.
TEST(ControlDrawing, FillSharesReachTheCanvasHeldBetweenNoneAndWhole) {
  const FillCase cases[] = {
      {plat::ImageFill::Horizontal, 0.25f, "image", 0.25f}, {plat::ImageFill::Horizontal, 1.0f, "image", 1.0f},
      {plat::ImageFill::Horizontal, 1.7f, "image", 1.0f},   {plat::ImageFill::Radial, 0.6f, "radial", 0.6f},
      {plat::ImageFill::Radial, -0.3f, "radial", 0.0f},     {plat::ImageFill::Radial, 1.0f, "radial", 1.0f},
      {plat::ImageFill::Whole, 0.3f, "image", 1.0f},
  };
  for (const FillCase& c : cases) {
    // A new scene for each case, so that one bar is the only graphic and exactly one call is
    // expected.
    ui_test::ControlScene scene;
    auto& bar = scene.Element("healthbarFiller", Anchor::TopLeft(), {100.0f, 50.0f}, {400.0f, 40.0f});
    auto& image = bar.AddComponent<plat::Image>("art/ui/bar");
    image.fill = c.fill;
    image.fillShare = c.share;
    ControlCanvas canvas({1920.0f, 1080.0f});
    scene.ui().DrawOverlay(canvas);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const auto& call = canvas.calls[0];
    EXPECT_EQ(call.kind, c.kind);
    // The offset of 100 at scale 1.5 lands on pixel 150, and the width of 400 becomes 600 before
    // the fill is applied.
    EXPECT_FLOAT_EQ(call.dest.x, 150.0f);
    // A radial fill keeps the full rectangle and hands its share to the canvas. A horizontal one
    // cuts the rectangle and the picture by the same share, so the picture is cropped and not
    // squeezed: at 0.25 it is 150 pixels wide and shows the first quarter of the source.
    if (c.fill == plat::ImageFill::Radial) {
      EXPECT_FLOAT_EQ(call.share, c.shownShare);
      EXPECT_FLOAT_EQ(call.dest.w, 600.0f);
    } else {
      EXPECT_FLOAT_EQ(call.dest.w, 600.0f * c.shownShare);
      EXPECT_FLOAT_EQ(call.source.w, c.shownShare);
    }
  }
}

// Both bars are drawn into one canvas, so a count of one call also proves that the empty picture
// left nothing behind, not even a rectangle of no width.
TEST(ControlDrawing, AnEmptyHorizontalFillDrawsNothingAndAPlainColourFillsPartOfItsRectangle) {
  ui_test::ControlScene scene;
  auto& bar = scene.Element("bar", Anchor::TopLeft(), {}, {400.0f, 40.0f});
  auto& picture = bar.AddComponent<plat::Image>("art/ui/bar");
  picture.fill = plat::ImageFill::Horizontal;
  picture.fillShare = 0.0f;
  // An Image without a picture becomes a plain rectangle in its colour; half of 400 at scale 1 is
  // 200.
  auto& plain = scene.Element("plain", Anchor::TopLeft(), {}, {400.0f, 40.0f}).AddComponent<plat::Image>();
  plain.color = {0.0f, 0.0f, 0.0f, 0.5f};
  plain.fill = plat::ImageFill::Horizontal;
  plain.fillShare = 0.5f;
  ControlCanvas canvas;
  scene.ui().DrawOverlay(canvas);
  ASSERT_EQ(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].kind, "rect");
  EXPECT_FLOAT_EQ(canvas.calls[0].dest.w, 200.0f);
  EXPECT_EQ(canvas.calls[0].color, plain.color);
}

// Borders are given in picture pixels and grow with the screen scale on the destination side only.
// At scale 2 a corner 20 wide and 10 high covers 40x20 pixels, while its source stays 20/60 of the
// picture, because source rectangles are shares of the picture and not pixels.
TEST(ControlDrawing, APanelPictureIsCutInNineAndItsCornersKeepTheirSize) {
  ui_test::ControlScene scene;
  auto& panel = scene.Element("PanelSetting", Anchor::TopLeft(), {}, {600.0f, 300.0f});
  auto& image = panel.AddComponent<plat::Image>("art/ui/panel");
  image.borders = {20.0f, 10.0f, 20.0f, 10.0f};  // of a 60x60 picture
  ControlCanvas canvas({2560.0f, 1440.0f});        // scale 2
  scene.ui().DrawOverlay(canvas);
  ASSERT_EQ(canvas.calls.size(), 9u);
  const auto& topLeft = canvas.calls[0];
  EXPECT_FLOAT_EQ(topLeft.dest.w, 40.0f);
  EXPECT_FLOAT_EQ(topLeft.dest.h, 20.0f);
  EXPECT_FLOAT_EQ(topLeft.source.w, 20.0f / 60.0f);
  // The fifth of nine calls is the middle piece. It takes what the borders leave: 1200 - 2 * 40 =
  // 1120 pixels across and 600 - 2 * 20 = 560 down, from the source's middle 60 - 20 - 20 = 20
  // pixels, again 20/60.
  const auto& middle = canvas.calls[4];
  EXPECT_FLOAT_EQ(middle.dest.x, 40.0f);
  EXPECT_FLOAT_EQ(middle.dest.w, 1200.0f - 80.0f);
  EXPECT_FLOAT_EQ(middle.dest.h, 600.0f - 40.0f);
  EXPECT_FLOAT_EQ(middle.source.x, 20.0f / 60.0f);
  EXPECT_FLOAT_EQ(middle.source.w, 20.0f / 60.0f);
  // The last piece has to end exactly on the panel's far corner, 600x300 at scale 2.
  const auto& bottomRight = canvas.calls[8];
  EXPECT_FLOAT_EQ(bottomRight.dest.x + bottomRight.dest.w, 1200.0f);
  EXPECT_FLOAT_EQ(bottomRight.dest.y + bottomRight.dest.h, 600.0f);
}

// At a screen scale that puts the cuts between pixels (a 4:3 window: 0.8), the nine pieces still
// meet edge to edge on whole pixels: no seam shows through a stretched button or panel.
TEST(ControlDrawing, APanelsPiecesMeetOnWholePixelsAtAnyScale) {
  ui_test::ControlScene scene;
  // Chosen so that no vertical cut falls on a pixel by itself: at 0.8 the left edge is 13.3 * 0.8
  // = 10.64, the first cut (13.3 + 21) * 0.8 = 27.44 and the right edge (13.3 + 181) * 0.8 =
  // 155.44.
  auto& panel = scene.Element("PanelSetting", Anchor::TopLeft(), {13.3f, 7.7f}, {181.0f, 65.0f});
  auto& image = panel.AddComponent<plat::Image>("art/ui/panel");
  image.borders = {21.0f, 11.0f, 21.0f, 11.0f};  // of a 60x60 picture
  ControlCanvas canvas({1024.0f, 768.0f});
  scene.ui().DrawOverlay(canvas);
  ASSERT_EQ(canvas.calls.size(), 9u);
  for (std::size_t column = 0; column < 3; ++column) {
    for (std::size_t row = 0; row < 3; ++row) {
      // Pieces are recorded column by column, top to bottom, so the neighbour to the right is
      // three calls on and the one below is the next call.
      const plat::Rect& piece = canvas.calls[column * 3 + row].dest;
      for (float edge : {piece.x, piece.y, piece.x + piece.w, piece.y + piece.h}) {
        // Compared exactly: a rounded edge is a whole number, and even a small remainder would
        // mean that the edge was not snapped.
        EXPECT_EQ(edge, std::round(edge));
      }
      if (column < 2) {
        EXPECT_FLOAT_EQ(piece.x + piece.w, canvas.calls[(column + 1) * 3 + row].dest.x);
      }
      if (row < 2) {
        EXPECT_FLOAT_EQ(piece.y + piece.h, canvas.calls[column * 3 + row + 1].dest.y);
      }
    }
  }
}

// Making order and drawing order differ here on purpose: the last child made has to come out
// second, and two children have to be missing. One is hidden through its object, the other through
// its graphic alone.
TEST(ControlDrawing, ParentsDrawBeforeChildrenAndHiddenOrSwitchedOffGraphicsNotAtAll) {
  ui_test::ControlScene scene;
  auto& panel = scene.Element("panel", Anchor::Centre(), {}, {600.0f, 300.0f});
  panel.AddComponent<plat::Image>("art/ui/panel");
  auto& title = scene.Element("title", Anchor::Top(), {}, {600.0f, 60.0f}, &panel);
  title.AddComponent<plat::Label>("Settings");
  auto& icon = scene.Element("icon", Anchor::Left(), {}, {60.0f, 60.0f}, &panel);
  icon.AddComponent<plat::Image>("art/ui/icon");
  auto& hidden = scene.Element("hidden", Anchor::Left(), {}, {60.0f, 60.0f}, &panel);
  hidden.AddComponent<plat::Image>("art/ui/hidden");
  hidden.SetActive(false);
  auto& off = scene.Element("off", Anchor::Left(), {}, {60.0f, 60.0f}, &panel);
  off.AddComponent<plat::Image>("art/ui/off").SetEnabled(false);
  auto& behind = scene.Element("behind", Anchor::Centre(), {}, {60.0f, 60.0f}, &panel);
  behind.AddComponent<plat::Image>("art/ui/behind");
  // A negative order moves the element ahead of its siblings but not ahead of its parent: it is
  // still drawn after the panel that holds it.
  behind.GetComponent<plat::UiRect>()->order = -1;

  ControlCanvas canvas;
  scene.ui().DrawOverlay(canvas);
  std::vector<std::string> drawn;
  for (const auto& call : canvas.calls) drawn.push_back(call.what);
  EXPECT_EQ(drawn, (std::vector<std::string>{"art/ui/panel", "art/ui/behind", "Settings", "art/ui/icon"}));
}

// The caption is a child object with no button of its own, so its dimmed colour shows that a
// button's shade passes down to its children.
TEST(ControlDrawing, ADimmedButtonDimsItsPictureAndCaption) {
  ui_test::ControlScene scene;
  auto& fire = scene.Element("fire", Anchor::Centre(), {}, {200.0f, 100.0f});
  fire.AddComponent<plat::Image>("art/ui/fire");
  auto& button = fire.AddComponent<plat::Button>();
  scene.Element("caption", Anchor::Stretch(), {}, {}, &fire).AddComponent<plat::Label>("Fire");
  button.SetPressable(false);
  ControlCanvas canvas;
  scene.ui().DrawOverlay(canvas);
  ASSERT_EQ(canvas.calls.size(), 2u);
  // Picture and caption keep their default colour, so what the canvas records for them is the
  // shade itself.
  for (const auto& call : canvas.calls) EXPECT_EQ(call.color, button.dimmedShade) << call.what;
}

// The board covers x 100 to 500 and y 100 to 300 at scale 1, and the expected positions are
// measured from its right and bottom edges.
TEST(ControlDrawing, LabelsAlignTheirLinesAndDrawShadowAndOutlineBehindTheText) {
  ui_test::ControlScene scene;
  auto& board = scene.Element("board", Anchor::TopLeft(), {100.0f, 100.0f}, {400.0f, 200.0f});
  auto& label = board.AddComponent<plat::Label>("Redeem\nsuccess!", 40.0f);
  label.align = plat::TextAlign::Right;
  label.verticalAlign = plat::VerticalAlign::Bottom;
  label.shadow = plat::TextShadow{};
  label.outline = plat::TextOutline{};
  ControlCanvas canvas;
  scene.ui().DrawOverlay(canvas);
  ASSERT_EQ(canvas.calls.size(), 2u);  // per line one text, its shadow and outline drawn with it
  const auto& firstText = canvas.calls[0];
  const auto& secondText = canvas.calls[1];
  EXPECT_EQ(firstText.what, "Redeem");
  EXPECT_EQ(firstText.color, label.color);
  EXPECT_EQ(secondText.what, "success!");
  // This canvas measures each text as zero wide, so a right-aligned line stands on the board's
  // right edge itself, 100 + 400.
  EXPECT_FLOAT_EQ(firstText.dest.x, 500.0f);
  // The last line ends on the bottom edge, so it starts at 300 - 40 = 260. The first starts at
  // 210, which makes a line step of 50, or 1.25 times the text size.
  EXPECT_FLOAT_EQ(secondText.dest.y + secondText.textSize, 300.0f);
  EXPECT_FLOAT_EQ(secondText.dest.y - firstText.dest.y, 50.0f);
  for (const auto& line : canvas.calls) {
    // Outline and shadow are optional in the recorded call; the assertion has to come before they
    // are dereferenced.
    ASSERT_TRUE(line.shadow && line.outline) << line.what;
    EXPECT_EQ(line.shadow->color, label.shadow->color);
    EXPECT_FLOAT_EQ(line.shadow->offset.x, label.shadow->offset.x);
    EXPECT_FLOAT_EQ(line.shadow->offset.y, label.shadow->offset.y);
    EXPECT_EQ(line.outline->color, label.outline->color);
    EXPECT_FLOAT_EQ(line.outline->width, label.outline->width);
  }
}

// A label fading out (its colour's alpha animated) keeps its text, outline and shadow colours at
// full strength and fades them all through the shade, so that the canvas can keep one drawing of
// it for every step of the fade.
TEST(ControlDrawing, AFadingLabelFadesThroughItsShadeAndKeepsItsColours) {
  ui_test::ControlScene scene;
  auto& board = scene.Element("board", Anchor::TopLeft(), {100.0f, 100.0f}, {400.0f, 200.0f});
  auto& label = board.AddComponent<plat::Label>("Paused", 40.0f, plat::Color{1.0f, 0.8f, 0.2f, 1.0f});
  label.shadow = plat::TextShadow{};
  label.outline = plat::TextOutline{{0.1f, 0.2f, 0.3f, 1.0f}, 2.0f};
  for (const float alpha : {1.0f, 0.5f, 0.1f}) {
    // The same label is changed and drawn again, as an animation would do it.
    label.color.a = alpha;
    ControlCanvas canvas;
    scene.ui().DrawOverlay(canvas);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const auto& drawn = canvas.calls[0];
    // The canvas records the text's colour already multiplied by the shade. An alpha of 0.5 left
    // in the colour as well as in the shade would show here as 0.25.
    EXPECT_FLOAT_EQ(drawn.shade.a, alpha);
    EXPECT_FLOAT_EQ(drawn.color.a, alpha) << "the text fades";
    ASSERT_TRUE(drawn.outline && drawn.shadow);
    EXPECT_EQ(drawn.outline->color, label.outline->color);
    EXPECT_EQ(drawn.shadow->color, label.shadow->color);
    // Alpha is set back to 1 on the recorded side so that only red, green and blue are compared.
    EXPECT_EQ((plat::Color{drawn.color.r, drawn.color.g, drawn.color.b, 1.0f}), (plat::Color{1.0f, 0.8f, 0.2f, 1.0f}));
  }
}

// A line break eats the spaces beside it: a text written "mang-o \n shooter" shows "mang-o" over
// "shooter", neither line centred off by a gap. Spaces elsewhere stay.
TEST(ControlDrawing, ALineBreakEatsTheSpacesBesideIt) {
  ui_test::ControlScene scene;
  auto& board = scene.Element("board", Anchor::TopLeft(), {0.0f, 0.0f}, {400.0f, 200.0f});
  // The spaces at the very start and end of the text are there to show that only those touching
  // the break are dropped, and that all of them are, two on each side.
  board.AddComponent<plat::Label>(" purchased mang-o  \n  shooter one ", 24.0f);
  ControlCanvas canvas;
  scene.ui().DrawOverlay(canvas);
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[0].what, " purchased mang-o");
  EXPECT_EQ(canvas.calls[1].what, "shooter one ");
}

// A text too wide for its element never runs past it. A text that fits keeps its size and lines;
// one a little too wide is drawn a little smaller; one much too wide is broken at its spaces where
// the lines fit the element's height (drawn a little smaller where that is what lets them fit); a
// word that no break helps, or lines that would not fit the height, are drawn just small enough
// to fit on their own lines.
TEST(ControlDrawing, ATextTooWideForItsElementIsBrokenOrDrawnSmallerToFitIt) {
  struct Case {
    const char* text;
    float height;  // of the element; 200 wide, so ten characters of 40 fill it
    std::vector<std::string> lines;
    float drawnSize;
  };
  const Case cases[] = {
      {"1234567890", 52.0f, {"1234567890"}, 40.0f},
      {"12345678901234567890", 52.0f, {"12345678901234567890"}, 20.0f},
      {"12345678901234567890", 200.0f, {"12345678901234567890"}, 20.0f},
      {"12345 67890 12345", 52.0f, {"12345 67890 12345"}, 23.0f},
      {"12345 67890 12345", 100.0f, {"12345 67890", "12345"}, 36.0f},
      {"1234 6789 1234 6789", 100.0f, {"1234 6789", "1234 6789"}, 40.0f},
      {"1234 6789 12", 100.0f, {"1234 6789 12"}, 33.0f},
      {"1234 6789 1234 6789\nend", 200.0f, {"1234 6789", "1234 6789", "end"}, 40.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui_test::ControlScene scene;
    auto& element = scene.Element("caption", Anchor::TopLeft(), {0.0f, 0.0f}, {200.0f, c.height});
    element.AddComponent<plat::Label>(c.text, 40.0f);
    ControlCanvas canvas;
    scene.ui().DrawOverlay(canvas);
    std::vector<std::string> lines;
    for (const auto& call : canvas.calls) {
      lines.push_back(call.what);
      EXPECT_FLOAT_EQ(call.textSize, c.drawnSize);
      EXPECT_LE(0.5f * call.textSize * static_cast<float>(call.what.size()), 200.0f);
    }
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
