#pragma once

#include <QRect>

class QWidget;

namespace lumora {

// Fixed geometry is drawn for one font; a wider desktop font would cut captions. These
// helpers keep every designed position but give a caption the width its text needs.

// True for the controls whose caption must show in full: labels, check boxes and option
// buttons with a text.
bool has_caption(const QWidget& control);

// The width the control's caption needs in its current font and style (its size hint).
int caption_width(const QWidget& control);

// Gives the control, placed at its designed box, the width its caption needs: a
// left-aligned caption grows to the right, a right-aligned one to the left, so the edge
// next to its partner control stays put. It stops short of a sibling in its row and of
// the left edge of its container; a window that cannot hold it is widened just enough, a
// frame is not; what still does not fit is set in a smaller type (shrink_to_fit). Never
// narrower than designed.
void fit_caption(QWidget& control, const QRect& designed);

// Sets the control's caption in a smaller type, down to 6 points, until it fits the
// control's width; fit_caption's last resort, and for buttons that cannot move.
void shrink_to_fit(QWidget& control);

// fit_caption for every caption-bearing control inside container, each from its present
// box (as designed, before any fitting).
void fit_captions(QWidget& container);

}  // namespace lumora
