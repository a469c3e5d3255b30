// Captions given the width their text needs, on real widgets offscreen.
#include "configuration/caption_fit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace lumora {
namespace {

const QString kLong = QStringLiteral("A caption far too long for its box");

// The parent owns the label and deletes it. Vertical centring is added here, so a caller chooses
// just the horizontal side, which decides the direction of growth.
QLabel* label(QWidget* parent, const QString& text, const QRect& box, Qt::Alignment alignment) {
  auto* out = new QLabel(text, parent);
  out->setGeometry(box);
  out->setAlignment(alignment | Qt::AlignVCenter);
  return out;
}

TEST(CaptionFit, ACaptionGrowsAwayFromItsPartnerAndStopsShortOfItsNeighbour) {
  QWidget window;
  window.setFixedSize(600, 100);
  // Label, text box, then a check box whose neighbour leaves it too little room.
  QLabel* right_aligned =
      label(&window, QStringLiteral("Rest Break of"), {150, 10, 40, 20}, Qt::AlignRight);
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(200, 10, 100, 20);
  auto* box = new QCheckBox(kLong, &window);
  box->setGeometry(310, 10, 40, 20);
  auto* neighbour = new QLineEdit(&window);
  neighbour->setGeometry(380, 10, 100, 20);
  QLabel* fits = label(&window, QStringLiteral("a"), {10, 50, 80, 20}, Qt::AlignLeft);
  // Right-aligned at the window's left edge: it can grow no further than the edge.
  QLabel* at_left_edge = label(&window, kLong, {5, 80, 5, 20}, Qt::AlignRight);

  fit_captions(window);

  // The edge beside the text box stays: 150 + 40 - 1 = 189, as QRect::right() is the last pixel
  // inside. The extra width goes to the left.
  EXPECT_EQ(right_aligned->geometry().right(), 189);
  EXPECT_EQ(right_aligned->width(), caption_width(*right_aligned));
  EXPECT_EQ(right_aligned->geometry().top(), 10);
  EXPECT_EQ(edit->geometry(), QRect(200, 10, 100, 20));
  EXPECT_EQ(box->x(), 310);
  EXPECT_EQ(box->geometry().right(), 375);  // four pixels short of the neighbour
  EXPECT_EQ(fits->geometry(), QRect(10, 50, 80, 20));
  // Its last pixel stays at 5 + 5 - 1 = 9 and its left edge stops at 0, which makes it 10 wide.
  EXPECT_EQ(at_left_edge->geometry(), QRect(0, 80, 10, 20));
  EXPECT_EQ(window.width(), 600);
}

TEST(CaptionFit, AWindowWidensJustEnoughAFrameDoesNot) {
  QWidget window;
  window.setFixedSize(200, 100);
  QLabel* at_edge = label(&window, kLong, {150, 10, 40, 20}, Qt::AlignLeft);
  auto* frame = new QWidget(&window);
  frame->setGeometry(0, 50, 100, 40);
  QLabel* in_frame = label(frame, kLong, {50, 0, 40, 20}, Qt::AlignLeft);

  fit_captions(window);

  const int needed = caption_width(*at_edge);
  EXPECT_EQ(at_edge->geometry(), QRect(150, 10, needed, 20));
  // The label starts at 150 and takes what it needs; the window then leaves 8 pixels free to its
  // right.
  EXPECT_EQ(window.width(), 150 + needed + 8);
  // Equal limits show that the widened window is still of fixed size.
  EXPECT_EQ(window.minimumWidth(), window.maximumWidth());
  EXPECT_EQ(frame->width(), 100);
  // The frame keeps its 100 pixels, so a label that starts at 50 gets the remaining 50 and no
  // more.
  EXPECT_EQ(in_frame->geometry(), QRect(50, 0, 50, 20));
}

TEST(CaptionFit, ARefitStartsFromTheDesignedBox) {
  QWidget window;
  window.setFixedSize(600, 100);
  const QRect designed(300, 10, 60, 20);
  QLabel* line = label(&window, kLong, designed, Qt::AlignRight);
  // The designed box is passed on each call because the label's own geometry may already be
  // widened. Starting from that, a short text could not return to 60 pixels.
  fit_caption(*line, designed);
  EXPECT_GT(line->width(), designed.width());
  EXPECT_EQ(line->geometry().right(), designed.right());
  line->setText(QStringLiteral("ok"));
  fit_caption(*line, designed);
  EXPECT_EQ(line->geometry(), designed);
}

}  // namespace
}  // namespace lumora
