#pragma once

#include <QColor>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <optional>

namespace kalvo {

class KalvoApp;

// The smallest client area the application's root is laid out for.
inline constexpr QSize kMinimumContentSize{900, 640};
// QSettings key of the stored window frame (QWidget::saveGeometry()).
inline constexpr char kFrameSettingsKey[] = "KalvoHauptfenster";
// Quiet time after the last move or resize before the frame is stored.
inline constexpr int kFrameSaveDelayMs = 300;

// The seed colour #3F8CFF, shown on the window until the application draws its first frame.
QColor seedBackgroundColor();

// The content rectangle of a window without a stored frame, centred on the available area of the window's
// screen, else of the primary screen, else of an assumed 1440 x 900 area at the origin: the available size less 80
// on each axis, at most 1280 x 860 and never below the minimum content size. A content larger than the screen keeps
// its top-left corner on the screen.
QRect initialFrame(std::optional<QRect> windowScreen, std::optional<QRect> primaryScreen);

// The one main window. Its frame is stored while the user moves and resizes it (debounced) and when it closes,
// and restored at the next start; closing it quits the program.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Puts the application's root into the content area (which keeps the minimum size); the previous root is deleted.
    void setContent(QWidget* root);
    // Shows the application: its root as the content, its title, and the seed background until it reports its
    // first drawn frame.
    void setApplication(KalvoApp* root);
    // Brings the window to the front (a second start of the program asked for it).
    void bringToFront();
    // Called once the application has drawn its first frame: the seed background is no longer needed.
    void firstFrameDrawn();
    // Whether the frame came from the stored one rather than from initialFrame().
    bool restoredStoredFrame() const { return _restoredStoredFrame; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool _restoreFrame();
    void _applyInitialFrame();
    void _frameChanged();
    void _saveFrame();

    QWidget* _content = nullptr;
    QTimer _saveTimer;
    bool _autosave = false;
    bool _restoredStoredFrame = false;
};

} // namespace kalvo
