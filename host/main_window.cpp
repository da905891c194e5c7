/*
 * Sets up the main window's content area and seed background, and keeps the window's frame from
 * one run to the next. The constructor restores a frame stored in QSettings. It falls back to
 * initialFrame() when nothing is stored, the stored data cannot be restored, or the frame lies on
 * no screen. Moves and resizes restart a single-shot timer whose timeout stores the frame, while
 * closing and destruction store it at once. setApplication installs the root and connects its
 * firstFrameDrawn signal, which removes the seed fill from both widgets.
 */
#include "main_window.h"

#include "app/kalvo_app.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayoutItem>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>

namespace kalvo {

namespace {
const QRect kAssumedScreen(0, 0, 1440, 900);

// Fills the widget with the seed colour, or hands it back to the style's own background.
void showSeedBackground(QWidget* widget, bool on) {
    if (on) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, seedBackgroundColor());
        widget->setPalette(palette);
    } else {
        widget->setPalette(QPalette()); // an empty palette resets to the inherited one
    }
    widget->setAutoFillBackground(on);
}

bool onSomeScreen(const QRect& frame) {
    const auto screens = QGuiApplication::screens();
    // With no screens at all, any_of yields false and a restored frame is rejected.
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* s) { return s->availableGeometry().intersects(frame); });
}
} // namespace

QColor seedBackgroundColor() {
    return QColor::fromRgbF(0.247f, 0.549f, 1.0f, 1.0f);
}

QRect initialFrame(std::optional<QRect> windowScreen, std::optional<QRect> primaryScreen) {
    const QRect area = windowScreen.value_or(primaryScreen.value_or(kAssumedScreen));
    // With the assumed 1440 x 900 area: width min(1360, 1280) = 1280, height min(820, 860) = 820,
    // placed at (80, 40). With an 800 x 600 area the minimum wins at 900 x 640, and max(0, -50)
    // keeps x at the area's left edge.
    const int width = std::max(std::min(area.width() - 80, 1280), kMinimumContentSize.width());
    const int height = std::max(std::min(area.height() - 80, 860), kMinimumContentSize.height());
    return QRect(area.x() + std::max(0, (area.width() - width) / 2),
                 area.y() + std::max(0, (area.height() - height) / 2), width, height);
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Kalvo AAC"));
    setAttribute(Qt::WA_QuitOnClose);

    // The minimum belongs to the content, not the window, so that a menu bar does not eat into it.
    _content = new QWidget(this);
    _content->setMinimumSize(kMinimumContentSize);
    auto* layout = new QVBoxLayout(_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(_content);
    showSeedBackground(this, true);
    showSeedBackground(_content, true);

    _saveTimer.setSingleShot(true);
    _saveTimer.setInterval(kFrameSaveDelayMs);
    connect(&_saveTimer, &QTimer::timeout, this, &MainWindow::_saveFrame);

    _restoredStoredFrame = _restoreFrame();
    if (!_restoredStoredFrame)
        _applyInitialFrame();
    // Set only after the frame is placed, so that the geometry changes made while restoring or
    // placing it do not start the save timer.
    _autosave = true;
}

MainWindow::~MainWindow() {
    // A save still pending at destruction is written now, so the last move or resize is not lost.
    if (_saveTimer.isActive())
        _saveFrame();
}

void MainWindow::setContent(QWidget* root) {
    QLayout* layout = _content->layout();
    // takeAt(0) returns null once the layout is empty, which ends the loop; each previous root is
    // deleted together with its layout item.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->addWidget(root);
}

void MainWindow::setApplication(KalvoApp* root) {
    setWindowTitle(root->windowTitle());
    connect(root, &KalvoApp::firstFrameDrawn, this, &MainWindow::firstFrameDrawn);
    setContent(root);
}

void MainWindow::bringToFront() {
    // Only the minimised bit is cleared, so a maximised or full-screen state survives.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::firstFrameDrawn() {
    showSeedBackground(_content, false);
    showSeedBackground(this, false);
}

bool MainWindow::_restoreFrame() {
    const QByteArray stored = QSettings().value(QLatin1String(kFrameSettingsKey)).toByteArray();
    if (stored.isEmpty() || !restoreGeometry(stored))
        return false;
    // A frame that intersects no screen's available area is rejected, and the caller then applies
    // initialFrame().
    if (onSomeScreen(geometry()))
        return true;
    setWindowState(Qt::WindowNoState); // undo a restored maximised or full-screen state before the size rule
    return false;
}

void MainWindow::_applyInitialFrame() {
    const QScreen* own = screen();
    const QScreen* primary = QGuiApplication::primaryScreen();
    // A missing screen passes nullopt, so initialFrame() falls through to the next source.
    setGeometry(initialFrame(own ? std::optional(own->availableGeometry()) : std::nullopt,
                             primary ? std::optional(primary->availableGeometry()) : std::nullopt));
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    _frameChanged();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    _frameChanged();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Stopping the timer first means the frame is written here exactly once, with no later timeout
    // writing it again.
    _saveTimer.stop();
    _saveFrame();
    QMainWindow::closeEvent(event);
}

void MainWindow::_frameChanged() {
    // Stored shortly after each change, not only at exit, so that the frame survives an abrupt end.
    if (_autosave && isVisible())
        _saveTimer.start();
}

void MainWindow::_saveFrame() {
    QSettings settings;
    settings.setValue(QLatin1String(kFrameSettingsKey), saveGeometry());
    // sync() writes to storage now instead of at a time QSettings chooses.
    settings.sync();
}

} // namespace kalvo
