#pragma once

#include <QCoroTask>
#include <QString>

class QDialog;
class QWidget;

namespace kalvo {

// Dialogs and sheets are panels inside the main window rather than separate windows: a dimmed scrim covers the
// window, so a click beside the panel ("outside") can dismiss it, and nothing under the scrim takes input. Escape
// rejects. Focus stays inside the panel while it is open and returns to where it was afterwards.

// Shows dialog centred over anchor's window and takes ownership of it (deleted after it finishes). Completes with
// true when the dialog was accepted; a click on the scrim rejects it.
QCoro::Task<bool> showDialog(QWidget* anchor, QDialog* dialog);

// The same as a bottom sheet rising from the bottom edge of anchor's window, heightFraction (0..1] of its height.
QCoro::Task<bool> showBottomSheet(QWidget* anchor, QDialog* sheet, double heightFraction);

// Whether a dialog or sheet is open over anyInWindow's window (widgets under the scrim leave the keyboard alone).
bool isModalOpen(QWidget* anyInWindow);

// A short message at the bottom edge of anchor's window for a few seconds; a newer one replaces it.
void showSnackbar(QWidget* anchor, const QString& text);

} // namespace kalvo
