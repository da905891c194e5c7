/*
 * Shows and edits the active profile's board grid size through two drop-down lists of counts.
 * _refresh takes the size from the root grid, replaced by a chosen size when one exists, and
 * selects it in the boxes. A user's pick runs _write, which stores a chosen mark and then the new
 * rows and columns. While a write runs, _writing keeps _refresh from overwriting the boxes, and
 * _again folds any further picks into one more pass.
 */
#include "features/settings/grid_size_section.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "data/repositories/profile_store.h"
#include "features/settings/settings_controls.h"
#include "features/settings/settings_sheet.h"
#include "features/shared/modal.h"
#include "features/talker/board_state.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace kalvo {

namespace {

constexpr int kTextInset = 8;

// A list that leaves the wheel to the sheet: scrolling past it must not change the board.
class CountBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // Qt passes an ignored wheel event on to the parent widget.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

} // namespace

GridSizeSection::GridSizeSection(AppScope& scope, QWidget* parent)
    : QWidget(parent)
    , _scope(scope)
    , _title(new QLabel(this))
    , _rowsTitle(new QLabel(this))
    , _colsTitle(new QLabel(this))
    , _rows(new CountBox(this))
    , _cols(new CountBox(this)) {
    setObjectName(QStringLiteral("gridSizeSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _title->setWordWrap(true);
    _title->setFont(titleMediumFont(_title->font()));
    _title->setContentsMargins(kTextInset, 0, kTextInset, 0);
    layout->addWidget(_title);
    layout->addSpacing(8);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(kTextInset, 0, kTextInset, 0);
    row->setSpacing(8);
    for (auto [label, box] : {std::pair{_rowsTitle, _rows}, std::pair{_colsTitle, _cols}}) {
        label->setBuddy(box);
        box->setMinimumWidth(88);
        row->addWidget(label);
        row->addWidget(box);
        row->addSpacing(16);
        // activated fires only on a user's choice, so the index changes made by _refresh and _fill
        // never start a write.
        connect(box, &QComboBox::activated, this, [this] { ignoreFailure(_write()); });
    }
    _fill();
    row->addStretch(1);
    layout->addLayout(row);
    layout->addSpacing(8);

    connect(&activeProfileProvider(scope), &Cell::changed, this, &GridSizeSection::_refresh);
    connect(&chosenGridProvider(scope), &Cell::changed, this, &GridSizeSection::_refresh);
    connect(&rootGridProvider(scope), &Cell::changed, this, &GridSizeSection::_refresh);
    _retranslate();
    _refresh();
}

void GridSizeSection::_refresh() {
    if (_writing)
        return; // the boxes show what is being written
    // The fallback order is a default RootGrid, then the root grid, then a chosen size if that
    // cell holds one.
    RootGrid shown;
    if (const auto* root = rootGridProvider(_scope).valueOrNull())
        shown = *root;
    if (const auto* chosen = chosenGridProvider(_scope).valueOrNull(); chosen && *chosen)
        shown = **chosen;
    // Item n sits at index n - 1, and out-of-range sizes are clamped first, so 14 rows shows 10
    // (index 9) and 0 columns shows 1 (index 0).
    _rows->setCurrentIndex(int(std::clamp<qint64>(shown.rows, 1, kMaxRows)) - 1);
    _cols->setCurrentIndex(int(std::clamp<qint64>(shown.cols, 1, kMaxCols)) - 1);
}

void GridSizeSection::_fill() {
    // The counts in the digits of the interface's language; the data stays the plain number.
    for (auto [box, count] : {std::pair{_rows, kMaxRows}, std::pair{_cols, kMaxCols}}) {
        // The selection survives the refill; on the first call the index is -1, and it stays unset
        // until _refresh runs.
        const int current = box->currentIndex();
        box->clear();
        for (int n = 1; n <= count; ++n)
            box->addItem(locale().toString(n), n);
        box->setCurrentIndex(current);
    }
}

QCoro::Task<void> GridSizeSection::_write() {
    // One write at a time; quick steps are gathered into the next one.
    if (_writing) {
        _again = true;
        co_return;
    }
    // The widget can be destroyed during an await, and self turns null when it is; scope and
    // profileId are locals that do not go through this object.
    QPointer<GridSizeSection> self(this);
    AppScope& scope = _scope;
    const Profile* profile = activeProfileProvider(scope).valueOrNull();
    if (!profile)
        co_return;
    const QString profileId = profile->id;
    _writing = true;
    do {
        _again = false;
        SettingsUpdate update;
        // Each pass reads the boxes afresh, so the last pick made while a write was running is the
        // one that gets written.
        update.gridRows = _rows->currentData().toInt();
        update.gridCols = _cols->currentData().toInt();
        try {
            // The mark first: the profile's reload after the columns' write then reads the chosen size.
            co_await profileStoreProvider(scope).setOption(profileId, QString::fromLatin1(kGridChosenOption),
                                                           QStringLiteral("1"));
            co_await activeProfileNotifier(scope).updateSettings(update);
        } catch (...) {
            // The failure is shown only while the widget still exists, and the loop still goes on
            // to any gathered pick.
            if (self)
                showSnackbar(self, l10n(scope).editFailed());
        }
        if (!self)
            co_return;
    } while (self->_again);
    // _writing is cleared before _refresh runs, so the boxes then show the size in force, which
    // can differ from the pick after a failure.
    self->_writing = false;
    self->_refresh();
}

void GridSizeSection::_retranslate() {
    const AppLocalizations texts = l10n(_scope);
    _title->setText(texts.settingsGridSize());
    _rowsTitle->setText(texts.settingsRows());
    _colsTitle->setText(texts.settingsColumns());
    _rows->setAccessibleName(texts.settingsGridSize() + QStringLiteral(": ") + texts.settingsRows());
    _cols->setAccessibleName(texts.settingsGridSize() + QStringLiteral(": ") + texts.settingsColumns());
}

void GridSizeSection::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    // A locale change rebuilds the items in the new digits and then reselects the size in force.
    if (event->type() == QEvent::LocaleChange) {
        _fill();
        _refresh();
    }
    QWidget::changeEvent(event);
}

void installGridSizeSection(AppScope& scope) {
    addSettingsSection(scope, [](AppScope& s) -> QWidget* {
        // Without an active profile, the factory yields no widget.
        if (!activeProfileProvider(s).valueOrNull())
            return nullptr;
        return new GridSizeSection(s);
    });
}

} // namespace kalvo
