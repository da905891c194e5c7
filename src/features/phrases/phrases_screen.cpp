/*
 * Shows the active profile's phrases as a list of rows, filtered by category tabs, with a round
 * add button floating in the bottom corner. PhraseRow paints a phrase's wrapped lines beside an
 * icon. It turns mouse and key input into signals: tap, long press, drop, edit, delete and move.
 * PhrasesScreen rebuilds its rows from phrasesProvider each time that cell changes, and connects
 * each row's signals to coroutines that speak, edit, reorder or delete through the database. The
 * database watch then re-delivers the list and _refresh draws it again. Dialogs are built by
 * helpers outside the coroutines and hand their results back through a shared PhraseInput.
 */
#include "features/phrases/phrases_screen.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "data/db/app_database.h"
#include "features/keyboard/message_history.h"
#include "features/phrases/phrases_provider.h"
#include "features/shared/growing_text_edit.h"
#include "features/shared/icons.h"
#include "features/shared/modal.h"
#include "features/shared/page_bar.h"
#include "features/talker/talker_screen.h"
#include "features/talker/tts_provider.h"
#include "features/talker/tts_service.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QLineEdit>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTextLayout>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kalvo {

namespace {

// Pixel sizes shared by the row's layout and its painting; _textWidth, heightForWidth and
// paintEvent must agree on them.
constexpr int kRowFontPx = 18;
constexpr int kRowPadH = 16;
constexpr int kRowPadV = 12;
constexpr int kIconSize = 24;
constexpr int kIconGap = 16;
constexpr int kRowMinHeight = 56;
constexpr int kFabSize = 56;
constexpr int kFabMargin = 16;

QFont rowFont(QFont font) {
    font.setPixelSize(kRowFontPx);
    return font;
}

// A dialog panel: an optional title, the content, then Cancel and the confirming action at the end.
QDialog* makeDialog(const QString& title, QWidget* content, const QString& cancel, const QString& confirm) {
    auto* dialog = new QDialog;
    dialog->setMinimumWidth(360);
    dialog->setMaximumWidth(560);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title);
        heading->setObjectName(QStringLiteral("dialogTitle"));
        QFont font = heading->font();
        font.setPixelSize(22);
        heading->setFont(font);
        heading->setWordWrap(true);
        column->addWidget(heading);
    }
    column->addWidget(content);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    auto* no = new QPushButton(cancel);
    no->setObjectName(QStringLiteral("cancelButton"));
    auto* yes = new QPushButton(confirm);
    yes->setObjectName(QStringLiteral("confirmButton"));
    // Both buttons are flat and sit after a stretch, so they line up at the trailing edge.
    for (QPushButton* b : {no, yes}) {
        b->setFlat(true);
        // Return presses the button that has the keyboard focus, as everywhere else.
        b->setAutoDefault(true);
        actions->addWidget(b);
    }
    QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(yes, &QPushButton::clicked, dialog, &QDialog::accept);
    column->addLayout(actions);
    return dialog;
}

// Shown literally: a tab would take "&" as a shortcut marker.
QString literal(QString text) {
    // For example, "Q&A" becomes "Q&&A", which the tab shows as "Q&A".
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// What the phrase dialog gives back when it is accepted.
struct PhraseInput {
    QString text;
    QString category;
};

// The add and edit dialog: the phrase's field and its category (one of the existing ones, a new one typed, or none).
// input receives both when the dialog is accepted. Built outside the coroutine that awaits it: GCC 12 mishandles
// capturing lambdas made inside coroutines.
QDialog* makePhraseDialog(const QString& title, int maxLines, const QString& phrase,
                          const std::optional<QString>& category, const QStringList& categories,
                          const AppLocalizations& texts, std::shared_ptr<PhraseInput> input) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* field = new GrowingTextEdit(1, maxLines);
    field->setObjectName(QStringLiteral("phraseField"));
    field->setAccessibleName(title);
    field->setPlainText(phrase);
    column->addWidget(field);
    auto* choice = new QComboBox;
    choice->setObjectName(QStringLiteral("categoryField"));
    choice->setEditable(true);
    // A typed name is not added to the list; it is read from currentText when the dialog is
    // accepted.
    choice->setInsertPolicy(QComboBox::NoInsert);
    // The empty first entry is the way to choose no category; enteredCategory turns it into none.
    choice->addItem(QString());
    choice->addItems(categories);
    choice->setCurrentText(category.value_or(QString()));
    choice->lineEdit()->setPlaceholderText(texts.phraseCategory());
    choice->setAccessibleName(texts.phraseCategory());
    column->addWidget(choice);

    QDialog* dialog = makeDialog(title, content, texts.cancel(), texts.save());
    dialog->setMinimumWidth(420);
    // Return in the category field saves (in the phrase's own field it starts a new line).
    if (auto* save = dialog->findChild<QPushButton*>(QStringLiteral("confirmButton")))
        save->setDefault(true);
    // Deferred to the next event-loop pass so that focus is set once the dialog is showing, with
    // the cursor after any existing text.
    QTimer::singleShot(0, field, [field] {
        field->setFocus(Qt::OtherFocusReason);
        field->moveCursor(QTextCursor::End);
    });
    // Copied on acceptance, while the widgets still exist; input is shared so that the caller can
    // read it after the dialog is gone.
    QObject::connect(dialog, &QDialog::accepted, field, [field, choice, input] {
        input->text = field->toPlainText();
        input->category = choice->currentText();
    });
    return dialog;
}

} // namespace

// --- PhraseRow ---

PhraseRow::PhraseRow(const Phrase& phrase, QColor ink, QColor icon, QColor hover, QWidget* parent)
    : QWidget(parent)
    , _phrase(phrase)
    , _ink(ink)
    , _icon(icon)
    , _hover(hover) {
    setObjectName(QStringLiteral("phraseRow"));
    setProperty("kalvoScanItem", true); // scanning and dwell reach each phrase
    setFont(rowFont(font()));
    setAccessibleName(phrase.textContent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The hold timer runs only while the button is down. When it fires, _held marks the press as a
    // long press, so the release is not a tap and later moves are ignored.
    _hold.setSingleShot(true);
    _hold.setInterval(longPressMs);
    connect(&_hold, &QTimer::timeout, this, [this] {
        _held = true;
        update();
        Q_EMIT longPressed();
    });
}

int PhraseRow::_textWidth(int width) const {
    // For example, a width of 400 leaves 400 - 32 - 24 - 16 = 328 for text; the result is never
    // below 1.
    return std::max(1, width - 2 * kRowPadH - kIconSize - kIconGap);
}

QStringList PhraseRow::_linesFor(int textWidth) const {
    // Layouts ask for the height many times per resize; a long phrase is laid out once per width.
    if (textWidth == _linesWidth)
        return _lines;
    // Each paragraph is laid out on its own so that explicit line breaks are kept; carriage
    // returns are dropped so that CRLF text does not show them.
    QStringList paragraphs = _phrase.textContent.split(QLatin1Char('\n'));
    for (QString& p : paragraphs)
        p.remove(QLatin1Char('\r'));
    QStringList lines;
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        QTextLayout layout(paragraphs[p], font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Each line takes the full text width, and its text is cut from the paragraph by the
            // line's start and length.
            line.setLineWidth(textWidth);
            lines << paragraphs[p].mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    _linesWidth = textWidth;
    _lines = lines;
    return lines;
}

QStringList PhraseRow::shownLines() const {
    return _linesFor(_textWidth(width()));
}

int PhraseRow::heightForWidth(int width) const {
    // For example, 3 lines at a spacing of 22 give 66 + 24 = 90. A single line gives 22 + 24 = 46,
    // which is raised to the 56 minimum.
    const qsizetype lines = std::max<qsizetype>(1, _linesFor(_textWidth(width)).size());
    const int text = int(std::ceil(lines * QFontMetricsF(font()).lineSpacing()));
    return std::max(kRowMinHeight, text + 2 * kRowPadV);
}

QSize PhraseRow::sizeHint() const {
    // Before the first layout the width is 0, so 400 stands in for it.
    return {400, heightForWidth(width() > 0 ? width() : 400)};
}

void PhraseRow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (_hovered || _pressed || hasFocus())
        painter.fillRect(rect(), _hover);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QStringList lines = shownLines();
    const qreal lineHeight = QFontMetricsF(font()).lineSpacing();
    const qreal textHeight = std::max<qsizetype>(1, lines.size()) * lineHeight;
    // Centres the block of lines vertically in the row, which is taller than the text when the
    // minimum height applies.
    const qreal top = (height() - textHeight) / 2;
    const QRect visible = event->rect();

    const int iconX = rtl ? width() - kRowPadH - kIconSize : kRowPadH;
    // The icon is centred on the first line but kept at least half the vertical padding from the
    // top.
    const int iconY = int(top + (lineHeight - kIconSize) / 2);
    painter.drawPixmap(iconX, std::max(kRowPadV / 2, iconY),
                       iconPixmap(QStringLiteral("speech_bubble"), _icon, kIconSize, devicePixelRatioF()));

    painter.setPen(_ink);
    const int textWidth = _textWidth(width());
    // In right-to-left layouts the icon moves to the right edge and the text starts at the left
    // padding.
    const int textX = rtl ? kRowPadH : kRowPadH + kIconSize + kIconGap;
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading) | Qt::AlignVCenter;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF box(textX, top + i * lineHeight, textWidth, lineHeight);
        if (box.bottom() >= visible.top() && box.top() <= visible.bottom()) // a long phrase paints what shows
            painter.drawText(box, align, lines[i]);
    }
}

void PhraseRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A new press clears the earlier long-press and drag state and starts the hold timer.
    _pressed = true;
    _held = false;
    _dragging = false;
    _pressAt = event->position().toPoint();
    _hold.start();
    update();
}

void PhraseRow::mouseMoveEvent(QMouseEvent* event) {
    // After a long press, moving the pointer does nothing here.
    if (!_pressed || _held)
        return QWidget::mouseMoveEvent(event);
    // A drag starts once the pointer has moved the platform's drag distance. Stopping the hold
    // timer means a drag never turns into a long press.
    if (!_dragging &&
        (event->position().toPoint() - _pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        _dragging = true;
        _hold.stop();
        setCursor(Qt::ClosedHandCursor);
    }
}

void PhraseRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // A tap needs the release inside the row with neither a long press nor a drag. A drop reports
    // the global position so that the screen can find the row under it.
    const bool tap = _pressed && !_held && !_dragging && rect().contains(event->position().toPoint());
    const bool drop = _pressed && _dragging;
    _pressed = false;
    _dragging = false;
    _hold.stop();
    setCursor(Qt::PointingHandCursor);
    update();
    if (tap)
        Q_EMIT tapped();
    else if (drop)
        Q_EMIT dropped(event->globalPosition().toPoint());
}

void PhraseRow::contextMenuEvent(QContextMenuEvent* event) {
    // Clearing _pressed keeps the following release from counting as a tap, and stopping the timer
    // keeps a long press from also firing.
    event->accept();
    _pressed = false;
    _hold.stop();
    Q_EMIT longPressed();
}

void PhraseRow::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT tapped();
        break;
    case Qt::Key_Delete:
        Q_EMIT deleteRequested();
        break;
    case Qt::Key_Menu:
        Q_EMIT longPressed();
        break;
    case Qt::Key_F2:
        Q_EMIT editRequested();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Ctrl+Up moves the phrase one place up and Ctrl+Down one place down.
        if (ctrl) {
            Q_EMIT moveRequested(event->key() == Qt::Key_Up ? -1 : 1);
            break;
        }
        // Without Ctrl the arrows walk the list.
        focusNextPrevChild(event->key() == Qt::Key_Down);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PhraseRow::enterEvent(QEnterEvent* event) {
    _hovered = true;
    update();
    QWidget::enterEvent(event);
}

void PhraseRow::leaveEvent(QEvent* event) {
    _hovered = false;
    update();
    QWidget::leaveEvent(event);
}

// --- PhrasesScreen ---

PhrasesScreen::PhrasesScreen(AppScope& scope, QWidget* parent)
    : FullPage(scope, parent)
    , _scope(scope)
    , _scroll(new QScrollArea)
    , _list(new QWidget)
    , _listLayout(new QVBoxLayout(_list))
    , _add(new QToolButton(bodyArea()))
    , _tabs(new QTabBar) {
    setObjectName(QStringLiteral("phrasesScreen"));
    // The bottom margin equals the add button plus both of its margins.
    _listLayout->setContentsMargins(0, 8, 0, kFabSize + 2 * kFabMargin); // the last row clears the add button
    _listLayout->setSpacing(0);
    // The stretch stays last and keeps rows at the top; _refresh inserts rows before it.
    _listLayout->addStretch(1);
    _scroll->setWidget(_list);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    _tabs->setObjectName(QStringLiteral("categoryTabs"));
    _tabs->setDocumentMode(true);
    _tabs->setExpanding(false);
    _tabs->setUsesScrollButtons(true);
    _tabs->setElideMode(Qt::ElideRight);
    // Targets as large as a phrase row's text, for hands that aim with effort.
    _tabs->setStyleSheet(QStringLiteral("QTabBar::tab { font-size: 16px; min-height: 40px; padding: 0 16px; }"
                                        "QTabBar::tab:selected { font-weight: bold; }"));
    _tabs->hide();
    // Tab 0 is the all-phrases tab, and tab i shows _categories[i - 1]. For example, with ["Food",
    // "Home"], index 2 selects "Home"; an out-of-range index selects all.
    connect(_tabs, &QTabBar::currentChanged, this, [this](int index) {
        _category = index > 0 && index <= _categories.size() ? std::optional<QString>(_categories[index - 1])
                                                             : std::nullopt;
        _refresh();
    });
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_tabs);
    column->addWidget(_scroll, 1);
    setContent(content);
    // Lets the screen move the add button when the body area is resized or changes direction.
    bodyArea()->installEventFilter(this);

    _add->setObjectName(QStringLiteral("addPhraseButton"));
    _add->setFixedSize(kFabSize, kFabSize);
    _add->setIconSize(QSize(24, 24));
    _add->setCursor(Qt::PointingHandCursor);
    // Raised above its sibling, the scroll area, so that it stays visible over the rows.
    _add->raise();
    connect(_add, &QToolButton::clicked, this, [this] { ignoreFailure(_addPhrase()); });

    auto& phrases = phrasesProvider(scope);
    connect(&phrases, &Cell::changed, this, &PhrasesScreen::_refresh);
    connect(&themeProvider(scope), &Cell::changed, this, &PhrasesScreen::_applyTheme);
    _applyTheme();
    _retranslate();
}

PhrasesScreen::~PhrasesScreen() = default;

// Only the rows are collected; the trailing stretch has no widget.
QList<PhraseRow*> PhrasesScreen::rows() const {
    QList<PhraseRow*> out;
    for (int i = 0; i < _listLayout->count(); ++i)
        if (auto* row = qobject_cast<PhraseRow*>(_listLayout->itemAt(i)->widget()))
            out << row;
    return out;
}

QString PhrasesScreen::_deleteQuestion(const QString& deleteWord, const QString& phrase) {
    // For example, "Delete" and "Hello" give Delete: "Hello"?.
    return deleteWord + QStringLiteral(": \"") + phrase + QStringLiteral("\"?");
}

void PhrasesScreen::_refresh() {
    const auto& cell = phrasesProvider(_scope);
    const ColorScheme& s = themeProvider(_scope).get().scheme;
    // Checked in order: loading, then error, then an empty list. Rows are built only when there
    // are phrases.
    if (cell.isLoading())
        return showLoading();
    if (cell.hasError())
        return showMessage(cell.errorText(), s.error);
    const std::vector<Phrase>& phrases = cell.value();
    if (phrases.empty()) {
        _shown.clear();
        _visible.clear();
        _updateTabs(phrases);
        return showMessage(l10n(_scope).phrasesEmpty(), s.onSurfaceVariant);
    }
    showContent();
    _updateTabs(phrases);
    std::vector<Phrase> visible;
    for (const Phrase& p : phrases)
        if (!_category || p.category == _category)
            visible.push_back(p);
    // Nothing is rebuilt when both lists are unchanged and rows have already been made with the
    // current colours.
    if (phrases == _shown && visible == _visible && _shownOnce)
        return;
    _shown = phrases;
    _visible = std::move(visible);
    _shownOnce = true;
    for (PhraseRow* row : rows()) {
        // Removed from the layout at once, so that rows() and the new insert positions no longer
        // count them.
        _listLayout->removeWidget(row);
        row->deleteLater();
    }
    int at = 0;
    for (const Phrase& phrase : _visible) {
        auto* row = new PhraseRow(phrase, s.onSurface, s.onSurfaceVariant, s.surfaceContainerHigh);
        // Each lambda holds the phrase as it was when the row was made; any change to the phrases
        // brings new rows.
        connect(row, &PhraseRow::tapped, this, [this, phrase] { ignoreFailure(_speak(phrase)); });
        connect(row, &PhraseRow::longPressed, this, [this, phrase] { _openMenu(phrase); });
        connect(row, &PhraseRow::deleteRequested, this, [this, phrase] { ignoreFailure(_confirmDelete(phrase)); });
        connect(row, &PhraseRow::editRequested, this, [this, phrase] { ignoreFailure(_editPhrase(phrase)); });
        connect(row, &PhraseRow::moveRequested, this, [this, id = phrase.id](int by) { ignoreFailure(_move(id, by)); });
        connect(row, &PhraseRow::dropped, this,
                [this, id = phrase.id](QPoint at) { ignoreFailure(_dropAt(id, at)); });
        _listLayout->insertWidget(at++, row);
        // _focusId is set by _reorder, so the moved phrase takes focus again in the rebuilt list.
        if (phrase.id == _focusId) {
            // Once the layout has shown the new row: a hidden widget takes no focus.
            QTimer::singleShot(0, row, [row] { row->setFocus(Qt::OtherFocusReason); });
            _focusId.clear();
        }
    }
}

void PhrasesScreen::_updateTabs(const std::vector<Phrase>& phrases) {
    const QStringList categories = phraseCategories(phrases);
    // Resetting here means a vanished category falls back to the all-phrases tab.
    if (_category && !categories.contains(*_category))
        _category.reset(); // its last phrase went, or moved to another category
    // Blocks currentChanged while tabs are rebuilt and selected, so that this neither resets
    // _category nor calls _refresh again.
    const QSignalBlocker quiet(_tabs);
    // Tabs are rebuilt only when the categories differ or the tab count does not match them plus
    // the all tab.
    if (categories != _categories || _tabs->count() != categories.size() + 1) {
        while (_tabs->count() > 0)
            _tabs->removeTab(0);
        _tabs->addTab(QString());
        for (const QString& c : categories) {
            const int i = _tabs->addTab(literal(c));
            _tabs->setTabToolTip(i, c);
        }
        _categories = categories;
    }
    // Set on every call so that a language change reaches the all-phrases tab.
    _tabs->setTabText(0, l10n(_scope).allPhrases());
    _tabs->setCurrentIndex(_category ? int(categories.indexOf(*_category)) + 1 : 0);
    // With no categories the tab bar is hidden, and every phrase is listed.
    _tabs->setVisible(!categories.isEmpty());
}

// Walks the full list in its current order. Each slot holding a visible phrase takes the next id
// from the reordered visible ids, and the other phrases keep their places. For example, _shown A,
// B, C, D with B and D visible and shownIds D, B gives A, D, C, B.
QStringList PhrasesScreen::_mergedOrder(const QStringList& shownIds) const {
    const QSet<QString> shown(shownIds.cbegin(), shownIds.cend());
    QStringList out;
    qsizetype next = 0;
    for (const Phrase& p : _shown)
        out << (shown.contains(p.id) && next < shownIds.size() ? shownIds[next++] : p.id);
    return out;
}

QCoro::Task<void> PhrasesScreen::_speak(Phrase phrase) {
    // With no active profile nothing is spoken.
    const Profile* active = activeProfileProvider(_scope).valueOrNull();
    if (!active)
        co_return;
    // Copied before the awaits so that speaking and recording use the profile as it was at the
    // tap.
    const Profile profile = *active;
    AppScope& scope = _scope;
    TtsService& tts = ttsProvider(scope);
    co_await tts.configure(profile.languageCode, profile.voiceName, profile.pitch, profile.speechRate);
    co_await tts.speak(phrase.textContent);
    // An incognito profile's spoken phrases are not recorded in the history.
    if (!profile.incognito)
        co_await messageHistory::record(profileStoreProvider(scope), profile.id, phrase.textContent);
}

void PhrasesScreen::_openMenu(const Phrase& phrase) {
    const AppLocalizations texts = l10n(_scope);
    // Only one menu exists at a time; the new one is a child of the screen.
    delete _menu;
    _menu = new QMenu(this);
    _menu->setObjectName(QStringLiteral("phraseMenu"));
    const auto add = [&](const char* name, const QString& text) {
        QAction* action = _menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    connect(add("editAction", texts.editPhrase()), &QAction::triggered, this,
            [this, phrase] { ignoreFailure(_editPhrase(phrase)); });
    QAction* up = add("moveUpAction", texts.moveUp());
    QAction* down = add("moveDownAction", texts.moveDown());
    // The first visible phrase cannot move up and the last cannot move down.
    up->setEnabled(!_visible.empty() && _visible.front().id != phrase.id);
    down->setEnabled(!_visible.empty() && _visible.back().id != phrase.id);
    connect(up, &QAction::triggered, this, [this, id = phrase.id] { ignoreFailure(_move(id, -1)); });
    connect(down, &QAction::triggered, this, [this, id = phrase.id] { ignoreFailure(_move(id, 1)); });
    connect(add("deleteAction", texts.delete_()), &QAction::triggered, this,
            [this, phrase] { ignoreFailure(_confirmDelete(phrase)); });
    // At the pointer after a long press or right click, else (the menu key) over the row.
    QPoint at = QCursor::pos();
    for (PhraseRow* r : rows())
        if (r->phrase().id == phrase.id && !r->rect().contains(r->mapFromGlobal(at)))
            at = r->mapToGlobal(QPoint(r->width() / 2, r->height() / 2));
    _menu->popup(at);
}

QCoro::Task<void> PhrasesScreen::_move(QString id, int by) {
    // Within the chosen tab: a phrase passes its neighbours there, wherever the others are.
    QStringList ids;
    for (const Phrase& p : _visible)
        ids << p.id;
    const qsizetype from = ids.indexOf(id);
    // For example, the first phrase moved by -1 clamps to 0, which equals from, so nothing is
    // written.
    const qsizetype to = std::clamp<qsizetype>(from + by, 0, ids.size() - 1);
    // from is negative when the id is no longer among the visible phrases.
    if (from < 0 || to == from)
        co_return;
    ids.move(from, to);
    co_await _reorder(_mergedOrder(ids), id);
}

QCoro::Task<void> PhrasesScreen::_dropAt(QString id, QPoint globalPos) {
    QStringList ids;
    for (const Phrase& p : _visible)
        ids << p.id;
    const qsizetype from = ids.indexOf(id);
    qsizetype to = -1;
    const QList<PhraseRow*> all = rows();
    // rows() is built from _visible in the same order, so a row's index is the phrase's position
    // in ids.
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i]->rect().contains(all[i]->mapFromGlobal(globalPos)))
            to = i;
    // A drop outside every row, or onto the phrase's own row, changes nothing.
    if (from < 0 || to < 0 || to == from || to >= ids.size())
        co_return;
    ids.move(from, to);
    co_await _reorder(_mergedOrder(ids), id);
}

QCoro::Task<void> PhrasesScreen::_reorder(QStringList ids, QString focusId) {
    // Set before the write so that the refresh the write brings can focus the moved phrase.
    _focusId = focusId;
    // The sort orders are written 0, 1, 2, …, so that orders shared after a deletion come apart as well.
    co_await reorderPhrases(databaseProvider(_scope), ids);
}

QCoro::Task<void> PhrasesScreen::_editPhrase(Phrase phrase) {
    const AppLocalizations texts = l10n(_scope);
    auto input = std::make_shared<PhraseInput>();
    // The edit field grows to 6 lines, and the add field to 3.
    QDialog* dialog = makePhraseDialog(texts.editPhrase(), 6, phrase.textContent, phrase.category,
                                       phraseCategories(_shown), texts, input);
    AppScope& scope = _scope;
    const bool saved = co_await showDialog(this, dialog);
    const QString entered = input->text.trimmed();
    const std::optional<QString> category = enteredCategory(input->category);
    // Nothing is written when the dialog is cancelled, the text is blank, or neither the text nor
    // the category changed.
    if (!saved || entered.isEmpty() || (entered == phrase.textContent && category == phrase.category))
        co_return;
    co_await editPhrase(databaseProvider(scope), phrase.id, entered, category);
}

QCoro::Task<void> PhrasesScreen::_addPhrase() {
    const AppLocalizations texts = l10n(_scope);
    // Read when the dialog closes: the dialog is deleted soon after. A new phrase joins the chosen tab.
    auto input = std::make_shared<PhraseInput>();
    QDialog* dialog =
        makePhraseDialog(texts.addPhrase(), 3, QString(), _category, phraseCategories(_shown), texts, input);
    // Only the scope is used after the await: the screen may be closed by then.
    AppScope& scope = _scope;
    const bool saved = co_await showDialog(this, dialog);
    const QString entered = input->text.trimmed();
    if (!saved || entered.isEmpty())
        co_return;
    const std::optional<QString> category = enteredCategory(input->category);
    // Waits for the active profile, then adds to it.
    const Profile profile = co_await activeProfileProvider(scope).future();
    co_await addPhrase(databaseProvider(scope), profile.id, entered, category);
}

QCoro::Task<void> PhrasesScreen::_confirmDelete(Phrase phrase) {
    const AppLocalizations texts = l10n(_scope);
    auto* question = new QLabel(_deleteQuestion(texts.delete_(), phrase.textContent));
    question->setObjectName(QStringLiteral("questionText"));
    question->setWordWrap(true);
    // Plain text, so that a phrase containing markup is shown as typed.
    question->setTextFormat(Qt::PlainText);
    // A long phrase scrolls inside the question, so that the actions stay in view.
    auto* scroll = new QScrollArea;
    scroll->setWidget(question);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(320);
    scroll->setMinimumWidth(312);
    QDialog* dialog = makeDialog(QString(), scroll, texts.cancel(), texts.delete_());
    AppScope& scope = _scope;
    if (!co_await showDialog(this, dialog))
        co_return;
    // The other phrases keep their sort orders; _reorder numbers them afresh from 0 on the next
    // move.
    co_await databaseProvider(scope).phrases.remove(Query().where(QStringLiteral("id"), phrase.id));
}

void PhrasesScreen::_placeAddButton() {
    const QRect area = bodyArea()->rect();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Bottom-right normally, bottom-left in right-to-left layouts.
    const int x = rtl ? kFabMargin : area.width() - kFabMargin - kFabSize;
    _add->move(x, area.height() - kFabMargin - kFabSize);
    _add->raise();
}

void PhrasesScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _placeAddButton();
}

bool PhrasesScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bodyArea() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
        _placeAddButton();
    // The event always continues on to the body area; the filter only observes it.
    return QWidget::eventFilter(watched, event);
}

void PhrasesScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

void PhrasesScreen::_retranslate() {
    const AppLocalizations texts = l10n(_scope);
    pageBar()->setTitle(texts.phrasesTitle());
    _add->setToolTip(texts.addPhrase());
    _add->setAccessibleName(texts.addPhrase());
    _tabs->setAccessibleName(texts.phraseCategory());
    _refresh();
}

void PhrasesScreen::_applyTheme() {
    const ColorScheme& s = themeProvider(_scope).get().scheme;
    _add->setIcon(themedIcon(QStringLiteral("plus"), s.onPrimaryContainer));
    _add->setStyleSheet(QStringLiteral("QToolButton#addPhraseButton { background-color: %1; border-radius: 16px; }"
                                       "QToolButton#addPhraseButton:hover { background-color: %2; }")
                            .arg(s.primaryContainer.name(), s.primaryContainer.darker(106).name()));
    _shownOnce = false; // rows take their colours when made
    _refresh();
}

void installPhrasesAction(TalkerScreen& talker, AppScope& scope, std::function<QWidget*()> footer) {
    QPointer<TalkerScreen> home(&talker);
    // The QPointer makes the action do nothing once the talker is gone; each trigger opens a new
    // screen.
    talker.setAction(TalkerScreen::Action::Phrases, [home, &scope, footer] {
        if (home)
            pushFullPage(home, new PhrasesScreen(scope), footer);
    });
}

} // namespace kalvo
