#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace kalvo {

// The highlight of switch scanning and the ring of dwell selection, drawn over the whole window (also over open
// dialogs) and transparent to the pointer. One per window; whoever scans moves the highlight, and only the one
// that placed it takes it away.
class ScanOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Stage { group, item };

    // The overlay of anyInWindow's window, made on first use unless create is false.
    static ScanOverlay* of(QWidget* anyInWindow, bool create = true);

    // Highlights target (window coordinates) for owner. The plain style outlines in primary (3 px around a group,
    // 4 px around an item); the high-visibility style draws 8 px (yellow inside black) and dims the rest.
    // plainDrawnElsewhere: the plain outline is painted by the owner itself (the board's tiles and rows).
    void showTarget(const QObject* owner, QRect target, Stage stage, bool highVisibility, const QColor& primary,
                    bool plainDrawnElsewhere = false);
    void clearTarget(const QObject* owner);
    const QObject* targetOwner() const { return _owner; }
    QRect target() const { return _owner ? _target : QRect(); }
    bool highVisibility() const { return _owner && _highVisibility; }

    // The dwell ring over area, filled to progress (0..1); a negative progress hides it.
    void showDwell(QRect area, double progress, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScanOverlay(QWidget* window);
    QRect _paintedArea() const;
    void _raiseIfCovered();

    QPointer<const QObject> _owner;
    QRect _target;
    Stage _stage = Stage::group;
    bool _highVisibility = false;
    bool _plainElsewhere = false;
    QColor _primary;
    QRect _dwellArea;
    double _dwellProgress = -1;
    QColor _dwellColor;
};

} // namespace kalvo
