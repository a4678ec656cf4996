#pragma once

class QWidget;

// Grows a shown window downwards as far as its layout needs to show every
// word-wrapped text in it in full at the window's present width (a note
// under a list that says why data are refused, say); never shrinks it.
void growForWrappedText(QWidget* window);
