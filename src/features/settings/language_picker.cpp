/*
 * Lets the user pick the interface language from a searchable list. LanguageListModel filters the
 * language catalogue by the search text and exposes each row's names, code, direction and mark
 * through custom roles, and LanguageDelegate paints each row from those roles. LanguagePickerSheet
 * feeds the search text to the model and turns a click, an activation or Enter in the search field
 * into choose, which emits chosen once and then accepts. showLanguagePicker opens the sheet and
 * returns the chosen code, or nothing when the sheet is dismissed.
 */
#include "features/settings/language_picker.h"

#include "core/languages.h"
#include "features/settings/settings_controls.h"
#include "features/shared/icons.h"
#include "features/shared/modal.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <memory>

namespace kalvo {

// The catalogue rows that match the query, in catalogue order.
class LanguageListModel : public QAbstractListModel {
public:
    LanguageListModel(QString current, QString notTranslatedTip, QObject* parent)
        : QAbstractListModel(parent)
        , _current(std::move(current))
        , _notTranslatedTip(std::move(notTranslatedTip)) {
        // The initial rows come from the same filter, run on an empty query.
        setQuery(QString());
    }

    void setQuery(const QString& query) {
        // A full reset is used because any set of rows can change, so views drop their indexes,
        // including the current index the sheet sets at the start.
        beginResetModel();
        _rows.clear();
        for (const AppLanguage& language : appLanguages())
            if (language.matches(query))
                _rows.push_back(&language);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_rows.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const AppLanguage& l = *_rows[size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return l.nativeName;
        case Qt::AccessibleTextRole:
            // Screen readers hear both names only when they differ: the native name, a comma, then
            // the English name.
            return l.englishName == l.nativeName ? l.nativeName : l.nativeName + QStringLiteral(", ") + l.englishName;
        case LanguagePickerSheet::SubtitleRole:
            // An empty subtitle tells the delegate to paint a single line.
            return l.englishName != l.nativeName ? l.englishName : QString();
        case LanguagePickerSheet::CodeRole:
            return l.code;
        case LanguagePickerSheet::RtlRole:
            return l.rtl;
        case LanguagePickerSheet::MarkRole:
            return mark(l);
        case Qt::ToolTipRole:
            // The not-translated tip appears only on rows that carry TranslateMark.
            return mark(l) == LanguagePickerSheet::TranslateMark ? _notTranslatedTip : QVariant();
        default:
            return {};
        }
    }

    int mark(const AppLanguage& l) const {
        // The current language always gets the check, even when the interface has no translation
        // for it.
        if (l.code == _current)
            return LanguagePickerSheet::CheckMark;
        return hasUiTranslation(l.code) ? LanguagePickerSheet::NoMark : LanguagePickerSheet::TranslateMark;
    }

private:
    QString _current;
    QString _notTranslatedTip;
    std::vector<const AppLanguage*> _rows;
};

namespace {

constexpr int kRowPadding = 16;
constexpr int kMarkSize = 24;

// Paints one language: its own name in its own direction, the English name under it, and the mark at the end.
class LanguageDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool twoLines = !index.data(LanguagePickerSheet::SubtitleRole).toString().isEmpty();
        // A row is 64 px tall with an English subtitle and 52 px without one.
        return {option.rect.width(), twoLines ? 64 : 52};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QPalette& pal = option.palette;
        const QRect r = option.rect;
        const int mark = index.data(LanguagePickerSheet::MarkRole).toInt();
        // The current language stays highlighted; hover and keyboard focus add a lighter tint.
        QColor tint = pal.color(QPalette::Highlight);
        // The tints add up: the current row alone gets 0.14, the current row hovered gets 0.20,
        // any other hovered row gets 0.06, and 0 paints nothing.
        double alpha = 0;
        if (mark == LanguagePickerSheet::CheckMark)
            alpha += 0.14;
        if (option.state & QStyle::State_MouseOver)
            alpha += 0.06;
        if (alpha > 0) {
            tint.setAlphaF(float(alpha));
            p->setPen(Qt::NoPen);
            p->setBrush(tint);
            p->drawRoundedRect(QRectF(r).adjusted(2, 1, -2, -1), 8, 8);
        }
        // The focus ring is drawn only while the window is active.
        if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_Active)) {
            p->setPen(QPen(pal.color(QPalette::Highlight), 2));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(QRectF(r).adjusted(3, 2, -3, -2), 8, 8);
        }

        const bool viewRtl = option.direction == Qt::RightToLeft;
        QRect text = r.adjusted(kRowPadding, 0, -kRowPadding, 0);
        // alignedRect mirrors AlignRight in a right-to-left view, so the mark sits at the row's
        // trailing end, and the text area then stops kRowPadding short of it on that side.
        const QRect markRect =
            QStyle::alignedRect(option.direction, Qt::AlignRight | Qt::AlignVCenter, QSize(kMarkSize, kMarkSize), text);
        // For example, in a left-to-right row 400 px wide starting at x 0, the text first spans
        // 16..383, the mark takes 360..383, and the text is then cut to 16..343.
        if (viewRtl)
            text.setLeft(markRect.right() + 1 + kRowPadding);
        else
            text.setRight(markRect.left() - 1 - kRowPadding);

        const QString subtitle = index.data(LanguagePickerSheet::SubtitleRole).toString();
        QFont titleFont = option.font;
        titleFont.setPixelSize(16);
        QFont subtitleFont = option.font;
        subtitleFont.setPixelSize(13);
        const int titleHeight = QFontMetrics(titleFont).height();
        const int subtitleHeight = subtitle.isEmpty() ? 0 : QFontMetrics(subtitleFont).height() + 2;
        // The one or two lines are centred as a block, and the subtitle's height already includes
        // its 2 px gap.
        const int top = r.top() + (r.height() - titleHeight - subtitleHeight) / 2;

        // The title keeps the list's alignment but its own writing direction.
        QTextOption titleOption(Qt::AlignAbsolute | (viewRtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // AlignAbsolute stops Qt from mirroring Left and Right a second time, since the side is
        // already chosen from the view's direction.
        titleOption.setTextDirection(index.data(LanguagePickerSheet::RtlRole).toBool() ? Qt::RightToLeft
                                                                                       : Qt::LeftToRight);
        titleOption.setWrapMode(QTextOption::NoWrap);
        p->setFont(titleFont);
        p->setPen(pal.color(QPalette::Text));
        const QRect titleRect(text.left(), top, text.width(), titleHeight);
        // Long names are elided at the right edge to fit the title's width.
        p->drawText(titleRect,
                    QFontMetrics(titleFont).elidedText(index.data().toString(), Qt::ElideRight, titleRect.width()),
                    titleOption);
        if (!subtitle.isEmpty()) {
            QTextOption subtitleOption(Qt::AlignAbsolute | (viewRtl ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
            // English names are always laid out left to right.
            subtitleOption.setTextDirection(Qt::LeftToRight);
            p->setFont(subtitleFont);
            p->setPen(pal.color(QPalette::PlaceholderText));
            p->drawText(QRect(text.left(), top + titleHeight + 2, text.width(), subtitleHeight - 2), subtitle,
                        subtitleOption);
        }

        // Without a paint device, the pixmaps are made at a ratio of 1.
        const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        if (mark == LanguagePickerSheet::CheckMark)
            p->drawPixmap(markRect,
                          iconPixmap(QStringLiteral("check"), pal.color(QPalette::Highlight), kMarkSize, dpr));
        else if (mark == LanguagePickerSheet::TranslateMark)
            p->drawPixmap(markRect.adjusted(4, 4, -4, -4),
                          iconPixmap(QStringLiteral("translate"), pal.color(QPalette::PlaceholderText), 16, dpr));
        p->restore();
    }
};

} // namespace

LanguagePickerSheet::LanguagePickerSheet(AppLocalizations texts, QString currentCode, QWidget* parent)
    : QDialog(parent)
    , _current(std::move(currentCode))
    , _search(new QLineEdit(this))
    , _list(new QListView(this))
    , _model(new LanguageListModel(_current, texts.languageUiNotTranslated(), this)) {
    setObjectName(QStringLiteral("LanguagePickerSheet"));
    setAccessibleName(texts.settingsLanguage());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 0);
    column->setSpacing(12);

    auto* title = new QLabel(texts.settingsLanguage(), this);
    title->setFont(titleLargeFont(title->font()));
    column->addWidget(title);

    _search->setPlaceholderText(texts.languageSearchHint());
    _search->setAccessibleName(texts.languageSearchHint());
    _search->setClearButtonEnabled(true);
    _search->addAction(QIcon(iconPixmap(QStringLiteral("search"), palette().color(QPalette::PlaceholderText), 20,
                                        devicePixelRatioF())),
                       QLineEdit::LeadingPosition);
    _search->installEventFilter(this);
    column->addWidget(_search);

    _list->setModel(_model);
    _list->setItemDelegate(new LanguageDelegate(_list));
    _list->setFrameShape(QFrame::NoFrame);
    _list->setMouseTracking(true);
    // With no selection, the current index only marks the keyboard position, and the check mark
    // shows the current language.
    _list->setSelectionMode(QAbstractItemView::NoSelection);
    _list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _list->setAccessibleName(texts.settingsLanguage());
    QPalette listPalette = _list->palette();
    // A transparent base lets the sheet's background show behind the rows.
    listPalette.setColor(QPalette::Base, Qt::transparent);
    _list->setPalette(listPalette);
    column->addWidget(_list, 1);

    connect(_search, &QLineEdit::textChanged, this, [this](const QString& query) { _model->setQuery(query); });
    // Both clicks and activations call choose, and _done turns every call after the first into a
    // no-op.
    connect(_list, &QListView::clicked, this,
            [this](const QModelIndex& index) { choose(index.data(LanguagePickerSheet::CodeRole).toString()); });
    connect(_list, &QListView::activated, this,
            [this](const QModelIndex& index) { choose(index.data(LanguagePickerSheet::CodeRole).toString()); });

    // Open at the current language.
    for (int row = 0; row < _model->rowCount(); ++row) {
        const QModelIndex index = _model->index(row);
        if (index.data(LanguagePickerSheet::CodeRole).toString() == _current) {
            _list->setCurrentIndex(index);
            // The scroll is queued so that it runs from the event loop after the constructor has
            // returned, when the view can have a size.
            QMetaObject::invokeMethod(
                this, [this, index] { _list->scrollTo(index, QAbstractItemView::PositionAtCenter); },
                Qt::QueuedConnection);
            break;
        }
    }
    // Focus starts in the search field, so typing filters the list at once.
    _search->setFocus();
}

LanguagePickerSheet::~LanguagePickerSheet() = default;

QStringList LanguagePickerSheet::shownCodes() const {
    // Returns the codes of the rows that pass the current query, in the order they are shown.
    QStringList codes;
    for (int row = 0; row < _model->rowCount(); ++row)
        codes << _model->index(row).data(LanguagePickerSheet::CodeRole).toString();
    return codes;
}

void LanguagePickerSheet::choose(const QString& code) {
    // The first non-empty code wins; later calls and empty codes are ignored.
    if (_done || code.isEmpty())
        return;
    _done = true;
    // chosen is emitted before accept, so listeners such as keepAnswer's already hold the code
    // when the dialog finishes.
    Q_EMIT chosen(code);
    accept();
}

bool LanguagePickerSheet::eventFilter(QObject* watched, QEvent* event) {
    // From the search field: Down moves into the list, Enter takes the first row found.
    if (watched == _search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Down with no rows falls through to the field's own handling.
        if (key == Qt::Key_Down && _model->rowCount() > 0) {
            _list->setFocus();
            _list->setCurrentIndex(_model->index(0));
            return true;
        }
        // Enter with a non-blank query is consumed even when nothing matches, so it never reaches
        // the dialog; with a blank query it passes on.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !_search->text().trimmed().isEmpty()) {
            if (_model->rowCount() > 0)
                choose(_model->index(0).data(LanguagePickerSheet::CodeRole).toString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace {

// The sheet is gone once it has finished: its answer, kept when a row is chosen. A plain function: lambdas
// inside coroutines are a GCC 12 hazard.
std::shared_ptr<std::optional<QString>> keepAnswer(LanguagePickerSheet* sheet) {
    // Shared ownership lets the caller keep the answer after the sheet is deleted, and the
    // connection ends with the sheet, which is its context object.
    auto answer = std::make_shared<std::optional<QString>>();
    QObject::connect(sheet, &LanguagePickerSheet::chosen, sheet, [answer](const QString& code) { *answer = code; });
    return answer;
}

} // namespace

QCoro::Task<std::optional<QString>> showLanguagePicker(QWidget* anchor, AppLocalizations texts, QString currentCode) {
    auto* sheet = new LanguagePickerSheet(texts, currentCode);
    const auto answer = keepAnswer(sheet);
    const bool accepted = co_await showBottomSheet(anchor, sheet, 0.85);
    // A dismissed sheet gives nullopt, and so does an accepted one with no stored answer, since
    // the optional is returned as is.
    if (!accepted)
        co_return std::nullopt;
    co_return *answer;
}

} // namespace kalvo
