/*
 * The typing page: a growing text field, a sideways strip of suggestion chips, buttons to speak,
 * show full screen, call for attention, recall history, save as a phrase and clear, and the
 * on-screen keys. Each text or cursor change asks the prediction service for words that fit the
 * word being typed and the one before; a chosen chip replaces the word being typed. Per-profile
 * state follows the active profile through _onProfileChanged: the draft, saved after a pause, and
 * the message history, both held in profile options, and the prediction data loaded by _prepare.
 * _draftFor and _preparedFor let late coroutine results see whether they still apply. Speaking
 * records history and teaches prediction unless the profile is incognito.
 */
#include "features/keyboard/keyboard_screen.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "data/db/app_database.h"
#include "data/repositories/profile_store.h"
#include "features/keyboard/message_history.h"
#include "features/keyboard/on_screen_keyboard.h"
#include "features/keyboard/prediction_provider.h"
#include "features/keyboard/prediction_service.h"
#include "features/phrases/phrases_provider.h"
#include "features/shared/flow_layout.h"
#include "features/shared/growing_text_edit.h"
#include "features/shared/icons.h"
#include "features/shared/modal.h"
#include "features/shared/page_bar.h"
#include "features/talker/talker_screen.h"
#include "features/talker/tts_provider.h"
#include "features/talker/tts_service.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kalvo {

namespace {

constexpr int kFieldFontPx = 22;
constexpr int kMinLines = 2;
constexpr int kMaxLines = 4;
// The draft is written 400 ms after the last change, each edit restarting the wait.
constexpr int kDraftDelayMs = 400;
// History menu entries are cut to 60 characters, the ellipsis included.
constexpr int kHistoryItemChars = 60;
// The profile option under which the draft is stored.
const QString kDraftOption = QStringLiteral("_keyboardDraft");

// QAbstractButton and QAction read "&" as a shortcut marker; a text shown as typed doubles it.
QString literal(QString text) {
    // Example: "salt & pepper" becomes "salt && pepper", which shows as typed.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The typed text, full screen: white bold letters on black, scaled as a whole to fit inside a margin of 24. One
// line, except where the text itself breaks. A click or tap anywhere (or Escape) closes it.
class FullscreenText : public QWidget {
public:
    explicit FullscreenText(const QString& text)
        : _text(text) {
        setObjectName(QStringLiteral("fullscreenText"));
        setAccessibleName(text);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        setFocusPolicy(Qt::StrongFocus);
        _font = font();
        _font.setPixelSize(96);
        _font.setWeight(QFont::Bold);
        // The text is measured once at 96 pixels in an unbounded box; scale then only needs the
        // widget's size.
        _textSize = QFontMetricsF(_font).boundingRect(QRectF(0, 0, 1e7, 1e7), Qt::AlignCenter, _text).size();
    }

    const QString& text() const { return _text; }
    // The factor the 96-pixel text is drawn at in the current size.
    qreal scale() const {
        // Example: a free area of 800 by 400 for text of 1600 by 100 gives min(0.5, 4) = 0.5. A
        // zero area gives 0, and nothing is drawn.
        const qreal w = width() - 2 * kMargin, h = height() - 2 * kMargin;
        if (w <= 0 || h <= 0 || _textSize.isEmpty())
            return 0;
        return std::min(w / _textSize.width(), h / _textSize.height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::white);
        painter.setFont(_font);
        // Drawing is centred on the origin so the scale grows the text around the widget's centre.
        painter.translate(width() / 2.0, height() / 2.0);
        const qreal s = scale();
        painter.scale(s, s);
        const QRectF box(-_textSize.width() / 2, -_textSize.height() / 2, _textSize.width(), _textSize.height());
        painter.drawText(box, Qt::AlignCenter, _text);
    }
    void mouseReleaseEvent(QMouseEvent*) override { closePage(this); }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel))
            closePage(this);
        else
            QWidget::keyPressEvent(event);
    }
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // Focus is taken so that Escape reaches keyPressEvent.
        setFocus(Qt::OtherFocusReason);
    }

private:
    static constexpr int kMargin = 24;
    QString _text;
    QFont _font;
    QSizeF _textSize;
};

QString colorCss(const QColor& c) {
    // HexArgb keeps the alpha in the stylesheet colour.
    return c.name(QColor::HexArgb);
}

QColor withAlpha(QColor c, qreal alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

} // namespace

// Builds four rows, field, chip strip, controls and keys; the layouts hand the widgets to content,
// and the history menu is a child of the page.
KeyboardScreen::KeyboardScreen(AppScope& scope, QWidget* parent)
    : FullPage(scope, parent)
    , _scope(scope)
    , _field(new GrowingTextEdit(kMinLines, kMaxLines))
    , _chips(new QWidget)
    , _chipsLayout(new QHBoxLayout(_chips))
    , _speakButton(new QPushButton)
    , _fullscreenButton(new QPushButton)
    , _attention(new QToolButton)
    , _clear(new QToolButton)
    , _historyButton(new QToolButton)
    , _savePhrase(new QToolButton)
    , _historyMenu(new QMenu(this)) {
    setObjectName(QStringLiteral("keyboardScreen"));
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    // 1. The text field: multi-line, growing from 2 to 4 visible lines, scrolling beyond.
    _field->setObjectName(QStringLiteral("keyboardField"));
    QFont fieldFont = _field->font();
    fieldFont.setPixelSize(kFieldFontPx);
    _field->setFont(fieldFont);
    _field->document()->setDefaultFont(fieldFont);
    auto* fieldBox = new QVBoxLayout;
    fieldBox->setContentsMargins(12, 12, 12, 12);
    fieldBox->addWidget(_field);
    rows->addLayout(fieldBox);
    connect(_field, &QTextEdit::textChanged, this, &KeyboardScreen::_updateSuggestions);
    // Until _loadDraft has set _draftReady, edits start no save, so the stored draft is not
    // overwritten before it has been read.
    connect(_field, &QTextEdit::textChanged, this, [this] {
        if (_draftReady)
            _draftTimer.start();
    });
    // The filter catches Ctrl+Enter before the field inserts a line break.
    _field->installEventFilter(this);
    _draftTimer.setSingleShot(true);
    _draftTimer.setInterval(kDraftDelayMs);
    connect(&_draftTimer, &QTimer::timeout, this, &KeyboardScreen::_saveDraft);
    // A cursor move changes which word counts as being typed, so suggestions are recomputed too.
    connect(_field, &QTextEdit::cursorPositionChanged, this, &KeyboardScreen::_updateSuggestions);

    // 2. The suggestion chips, one line that scrolls sideways.
    auto* strip = new QScrollArea;
    strip->setObjectName(QStringLiteral("suggestionStrip"));
    strip->setFixedHeight(44);
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    strip->viewport()->setAutoFillBackground(false);
    _chips->setAutoFillBackground(false);
    _chipsLayout->setContentsMargins(0, 0, 0, 0);
    _chipsLayout->setSpacing(6);
    // The trailing stretch keeps the chips at the left; _showSuggestions inserts them before it.
    _chipsLayout->addStretch(1);
    strip->setWidget(_chips);
    auto* stripBox = new QHBoxLayout;
    stripBox->setContentsMargins(12, 0, 12, 0);
    stripBox->addWidget(strip);
    rows->addLayout(stripBox);
    rows->addSpacing(8);

    // 3. The controls, centred, wrapping.
    auto* controls = new QWidget;
    auto* flow = new FlowLayout(8, 8, true, controls);
    flow->setContentsMargins(12, 0, 12, 0);
    for (QPushButton* b : {_speakButton, _fullscreenButton}) {
        b->setIconSize(QSize(20, 20));
        b->setMinimumHeight(40); // the style's corner radius needs the full height
        b->setCursor(Qt::PointingHandCursor);
        flow->addWidget(b);
    }
    _speakButton->setObjectName(QStringLiteral("speakButton"));
    _fullscreenButton->setObjectName(QStringLiteral("fullscreenButton"));
    for (QToolButton* b : {_attention, _historyButton, _savePhrase, _clear}) {
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(48, 48);
        b->setCursor(Qt::PointingHandCursor);
        flow->addWidget(b);
    }
    _attention->setObjectName(QStringLiteral("attentionButton"));
    _historyButton->setObjectName(QStringLiteral("historyButton"));
    _historyButton->setMenu(_historyMenu);
    _historyButton->setPopupMode(QToolButton::InstantPopup);
    _historyButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    // Disabled until a profile's history has been loaded.
    _historyButton->setEnabled(false);
    _savePhrase->setObjectName(QStringLiteral("savePhraseButton"));
    _clear->setObjectName(QStringLiteral("clearButton"));
    // The menu is rebuilt from _history each time it opens.
    connect(_historyMenu, &QMenu::aboutToShow, this, &KeyboardScreen::_fillHistoryMenu);
    rows->addWidget(controls);
    // 4. The on-screen keys.
    auto* keys = new OnScreenKeyboard(scope, _field, content);
    // The keys' speak and clear requests go through the buttons, so they share the buttons'
    // handlers.
    connect(keys, &OnScreenKeyboard::speakRequested, _speakButton, &QPushButton::click);
    connect(keys, &OnScreenKeyboard::clearRequested, _clear, &QToolButton::click);
    rows->addWidget(keys, 1);
    setContent(content);

    connect(_speakButton, &QPushButton::clicked, this, [this] {
        // Without a loaded profile nothing is spoken.
        if (const Profile* profile = activeProfileProvider(_scope).valueOrNull())
            ignoreFailure(_speak(*profile));
    });
    connect(_fullscreenButton, &QPushButton::clicked, this, &KeyboardScreen::_fullscreen);
    connect(_attention, &QToolButton::clicked, this, [this] {
        if (const Profile* profile = activeProfileProvider(_scope).valueOrNull())
            ignoreFailure(_attentionCall(*profile));
    });
    connect(_clear, &QToolButton::clicked, this, &KeyboardScreen::_clearText);
    connect(_savePhrase, &QToolButton::clicked, this, [this] { ignoreFailure(_saveAsPhrase()); });

    connect(&activeProfileProvider(scope), &Cell::changed, this, &KeyboardScreen::_onProfileChanged);
    connect(&themeProvider(scope), &Cell::changed, this, &KeyboardScreen::_applyTheme);
    // Theme, texts, then profile state; _applyTheme already calls _onProfileChanged, and the
    // second call finds both ids set and only refreshes what is shown.
    _applyTheme();
    _retranslate();
    _onProfileChanged();
}

KeyboardScreen::~KeyboardScreen() {
    // A pending draft is written before the page is destroyed.
    if (_draftTimer.isActive())
        _saveDraft();
}

// The layout also holds the stretch, whose widget is null; the cast skips it, so only the chips
// are returned.
QList<QPushButton*> KeyboardScreen::suggestionChips() const {
    QList<QPushButton*> out;
    for (int i = 0; i < _chipsLayout->count(); ++i)
        if (auto* chip = qobject_cast<QPushButton*>(_chipsLayout->itemAt(i)->widget()))
            out << chip;
    return out;
}

// --- text logic ---

QStringList KeyboardScreen::_words(const QString& text) {
    // Words are runs between any white space; index text.size() counts as a space so the last word
    // is closed. Example: "hi  there" gives "hi" and "there".
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || text.at(i).isSpace();
        if (space && start >= 0) {
            words << text.mid(start, i - start);
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return words;
}

// Returns the previous word and the word being typed. Example: "good mor" gives ("good", "mor");
// "good " gives ("good", "").
std::pair<QString, QString> KeyboardScreen::_context(const QString& text) {
    const QStringList words = _words(text);
    const qsizetype n = words.size();
    // Any white space at the end, a line break as well as a space, ends the word before it.
    if (!text.isEmpty() && !text.back().isSpace())
        return {n >= 2 ? words[n - 2] : QString(), n >= 1 ? words[n - 1] : QString()};
    return {n >= 1 ? words[n - 1] : QString(), QString()};
}

bool KeyboardScreen::_atSentenceStart(const QString& text) {
    // Trimmed, so trailing spaces after a full stop still count as a sentence start; empty text is
    // one too.
    const QString before = text.trimmed();
    if (before.isEmpty())
        return true;
    static const QString ends = QStringLiteral(".!?\u2026\u3002\uFF01\uFF1F\u061F\u0964");
    return ends.contains(before.back());
}

QString KeyboardScreen::_cased(const QString& shown, const QString& typed, bool sentenceStart) {
    // A capital comes from the sentence start or a typed upper-case first letter. Example:
    // "morning" with "Mo" typed becomes "Morning". Only the first UTF-16 unit is raised.
    const bool capital = sentenceStart || (!typed.isEmpty() && typed.front().isUpper());
    if (!capital || shown.isEmpty() || shown.front().isUpper())
        return shown;
    return shown.front().toUpper() + shown.mid(1);
}

QString KeyboardScreen::_withSuggestion(const QString& text, const QString& suggestion) {
    // Goes back to the start of the last word. Example: "say (hel" with "hello" gives "say (hello
    // ".
    qsizetype start = text.size();
    while (start > 0 && !text.at(start - 1).isSpace())
        --start;
    // An opening bracket or quotation mark before the word stays.
    while (start < text.size() && text.at(start).isPunct())
        ++start;
    return text.left(start) + suggestion + QLatin1Char(' ');
}

void KeyboardScreen::_updateSuggestions() {
    QStringList next;
    // Before the prediction data is loaded the list stays empty, which removes any chips.
    if (_ready) {
        const QString text = _field->toPlainText();
        const auto [previous, typed] = _context(text);
        const PredictionService& prediction = predictionServiceProvider(_scope);
        // The sentence start is judged on the text before the word being typed.
        const bool start = _atSentenceStart(text.left(text.size() - typed.size()));
        for (const QString& key : prediction.suggest(
                 typed, previous.isEmpty() ? std::nullopt : std::optional<QString>(previous)))
            next << _cased(prediction.shownForm(key), typed, start);
    }
    // An unchanged list keeps the existing chips instead of rebuilding them on each cursor move.
    if (next == _suggestions)
        return;
    _suggestions = next;
    _showSuggestions();
}

void KeyboardScreen::_showSuggestions() {
    for (QPushButton* chip : suggestionChips()) {
        _chipsLayout->removeWidget(chip);
        // deleteLater, because a chip's own click can lead here through the text change it causes.
        chip->deleteLater();
    }
    int at = 0;
    for (const QString& s : _suggestions) {
        auto* chip = new QPushButton(literal(s));
        chip->setObjectName(QStringLiteral("suggestionChip"));
        chip->setAccessibleName(s);
        chip->setFocusPolicy(Qt::TabFocus); // a click leaves the focus in the field
        chip->setCursor(Qt::PointingHandCursor);
        connect(chip, &QPushButton::clicked, this, [this, s] { _applySuggestion(s); });
        _chipsLayout->insertWidget(at++, chip);
    }
}

// Replaces everything from the start of the word being typed to the end of the text in one edit.
// Example: "say (hel" gives keep 11 - 5 - 1 = 5, so "hel" becomes "hello ".
void KeyboardScreen::_applySuggestion(const QString& suggestion) {
    // Only the word being typed is replaced, so that undo restores it.
    const QString text = _field->toPlainText();
    const QString next = _withSuggestion(text, suggestion);
    const qsizetype keep = next.size() - suggestion.size() - 1;
    if (keep < 0)
        return;
    QTextCursor cursor(_field->document());
    cursor.setPosition(int(keep));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(suggestion + QLatin1Char(' '));
    cursor.movePosition(QTextCursor::End);
    _field->setTextCursor(cursor);
    _field->setFocus(Qt::OtherFocusReason);
}

// --- actions ---

QCoro::Task<void> KeyboardScreen::_speak(Profile profile) {
    const QString text = _field->toPlainText().trimmed();
    if (text.isEmpty())
        co_return;
    // Only the scope is used after the first await, and the screen through self: it may be closed by then.
    QPointer<KeyboardScreen> self(this);
    AppScope& scope = _scope;
    TtsService& tts = ttsProvider(scope);
    // The voice is configured from the profile before each utterance.
    co_await tts.configure(profile.languageCode, profile.voiceName, profile.pitch, profile.speechRate);
    co_await tts.speak(text);
    // Incognito profiles leave no history, learning or usage log.
    if (profile.incognito)
        co_return;
    // The history returned by the store is applied only if the page is still open for the same
    // profile.
    const QString stored = co_await messageHistory::record(profileStoreProvider(scope), profile.id, text);
    if (self && self->_draftFor == profile.id) {
        self->_history = messageHistory::parse(stored);
        self->_historyButton->setEnabled(true);
    }
    PredictionService& prediction = predictionServiceProvider(scope);
    AppDatabase& db = databaseProvider(scope);
    std::optional<QString> previous;
    for (const QString& word : _words(text)) {
        // The flag is true for the first word and after a word ending in a sentence mark. Example:
        // in "Hi. there", "there" is learned after "Hi." as a sentence start.
        prediction.learn(previous, word, !previous || _atSentenceStart(*previous));
        // A named companion: GCC 12 destroys braced temporaries inside a co_await expression twice.
        const UsageLogsCompanion log{.profileId = profile.id, .word = word};
        // One usage log row is written per word, awaited in turn.
        co_await db.usageLogs.insert(log);
        previous = word;
    }
}

// The attention call speaks a fixed localised text and records nothing.
QCoro::Task<void> KeyboardScreen::_attentionCall(Profile profile) {
    const QString text = l10n(_scope).attentionText();
    TtsService& tts = ttsProvider(_scope);
    co_await tts.configure(profile.languageCode, profile.voiceName, profile.pitch, profile.speechRate);
    co_await tts.speak(text);
}

void KeyboardScreen::_fullscreen() {
    const QString text = _field->toPlainText().trimmed();
    if (text.isEmpty())
        return;
    auto* page = new FullscreenText(text);
    // When the page cannot be pushed, nothing has taken ownership of it, so it is deleted here.
    if (!pushPageOver(this, page))
        delete page;
}

void KeyboardScreen::_clearText() {
    // Clearing through a cursor keeps it one undoable edit, and textChanged then updates
    // suggestions and the draft.
    QTextCursor cursor(_field->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    _field->setFocus(Qt::OtherFocusReason);
}

void KeyboardScreen::_recall(const QString& message) {
    // The message replaces the whole text as one undoable edit.
    QTextCursor cursor(_field->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(message);
    _field->setTextCursor(cursor);
    _field->setFocus(Qt::OtherFocusReason);
}

void KeyboardScreen::_fillHistoryMenu() {
    _historyMenu->clear();
    for (const QString& message : std::as_const(_history)) {
        QString line = message.simplified();
        // Example: 100 characters become 59 plus an ellipsis, 60 in all.
        if (line.size() > kHistoryItemChars)
            line = line.left(kHistoryItemChars - 1) + QChar(0x2026);
        QAction* action = _historyMenu->addAction(literal(line));
        // The full message stays readable in the tooltip.
        action->setToolTip(message);
        connect(action, &QAction::triggered, this, [this, message] { _recall(message); });
    }
}

QCoro::Task<void> KeyboardScreen::_saveAsPhrase() {
    const QString text = _field->toPlainText().trimmed();
    const Profile* profile = activeProfileProvider(_scope).valueOrNull();
    if (text.isEmpty() || !profile)
        co_return;
    QPointer<KeyboardScreen> self(this);
    // The snackbar text is read before the await, while the page is certain to exist.
    const QString saved = l10n(_scope).phraseSaved();
    co_await addPhrase(databaseProvider(_scope), profile->id, text);
    if (self)
        showSnackbar(self, saved);
}

// --- state ---

QCoro::Task<void> KeyboardScreen::_loadDraft(QString profileId) {
    // All options of the profile are read in one call.
    QPointer<KeyboardScreen> self(this);
    const std::map<QString, QString> options = co_await profileStoreProvider(_scope).options(profileId);
    // A result for a profile no longer active, or for a closed page, is dropped.
    if (!self || self->_draftFor != profileId)
        co_return;
    const auto value = [&](const QString& key) {
        const auto found = options.find(key);
        return found == options.end() ? QString() : found->second;
    };
    self->_history = messageHistory::parse(value(messageHistory::optionKey));
    self->_historyButton->setEnabled(!self->_history.isEmpty());
    const QString draft = value(kDraftOption);
    // Whatever was typed while the store was read stays.
    if (self->_field->document()->isEmpty() && !draft.isEmpty()) {
        self->_field->setPlainText(draft);
        // The cursor goes to the end so typing continues the draft.
        self->_field->moveCursor(QTextCursor::End);
    }
    // From here on edits schedule draft saves.
    self->_draftReady = true;
}

void KeyboardScreen::_saveDraft() {
    // Stopped so a direct call, from hiding or a profile switch, is not followed by a second save.
    _draftTimer.stop();
    // Nothing is saved before the draft is loaded or without a profile.
    if (!_draftReady || _draftFor.isEmpty())
        return;
    ignoreFailure(profileStoreProvider(_scope).setOption(_draftFor, kDraftOption, _field->toPlainText()));
}

QCoro::Task<void> KeyboardScreen::_prepare() {
    // The id is copied before the await, and only the latest preparation marks the page ready.
    QPointer<KeyboardScreen> self(this);
    const QString profileId = _preparedFor;
    co_await predictionServiceProvider(_scope).ensureLoaded(profileId);
    if (!self || self->_preparedFor != profileId)
        co_return;
    self->_ready = true;
    self->_updateSuggestions();
}

void KeyboardScreen::_onProfileChanged() {
    // Prediction data and draft are tracked separately, each started once per profile id.
    const auto& profile = activeProfileProvider(_scope);
    if (profile.isLoading())
        return showLoading();
    if (profile.hasError())
        return showMessage(profile.errorText(), themeProvider(_scope).get().scheme.error);
    showContent();
    if (profile.value().id != _preparedFor) {
        _preparedFor = profile.value().id;
        ignoreFailure(_prepare());
    }
    if (profile.value().id != _draftFor) {
        if (_draftTimer.isActive())
            _saveDraft(); // the text typed for the profile that was active
        // The field is cleared only when switching from one profile to another, not on the first
        // load, so text typed before that stays.
        const bool had = !_draftFor.isEmpty();
        _draftFor = profile.value().id;
        _draftReady = false;
        _history.clear();
        _historyButton->setEnabled(false);
        if (had)
            _field->clear();
        ignoreFailure(_loadDraft(_draftFor));
    }
}

// --- look ---

void KeyboardScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Focus is given on the first show only.
    if (!_focused) {
        _focused = true;
        _field->setFocus(Qt::OtherFocusReason);
    }
}

void KeyboardScreen::hideEvent(QHideEvent* event) {
    // A pending draft is written when the page is hidden.
    if (_draftTimer.isActive())
        _saveDraft();
    QWidget::hideEvent(event);
}

bool KeyboardScreen::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+Enter speaks; a plain Enter still breaks the line.
    if (watched == _field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ControlModifier)) {
            if (const Profile* profile = activeProfileProvider(_scope).valueOrNull())
                ignoreFailure(_speak(*profile));
            // The key is consumed, so no line break is inserted.
            return true;
        }
    }
    return FullPage::eventFilter(watched, event);
}

void KeyboardScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

void KeyboardScreen::_retranslate() {
    const AppLocalizations texts = l10n(_scope);
    pageBar()->setTitle(texts.keyboardTitle());
    _field->setPlaceholderText(texts.keyboardHint());
    _field->setAccessibleName(texts.keyboardHint());
    _speakButton->setText(texts.speakSentence());
    _fullscreenButton->setText(texts.fullscreenShow());
    _attention->setToolTip(texts.attentionButton());
    _attention->setAccessibleName(texts.attentionButton());
    _clear->setToolTip(texts.clearSentence());
    _clear->setAccessibleName(texts.clearSentence());
    _historyButton->setToolTip(texts.recentMessages());
    _historyButton->setAccessibleName(texts.recentMessages());
    _savePhrase->setToolTip(texts.saveAsPhrase());
    _savePhrase->setAccessibleName(texts.saveAsPhrase());
}

// Re-tints the icons and fills the stylesheet's nine colours from the scheme. Calling
// _onProfileChanged afterwards repaints an error message in the new error colour.
void KeyboardScreen::_applyTheme() {
    const ColorScheme& s = themeProvider(_scope).get().scheme;
    _speakButton->setIcon(themedIcon(QStringLiteral("speaking_head"), s.onPrimary, 20));
    _fullscreenButton->setIcon(themedIcon(QStringLiteral("fullscreen"), s.primary, 20));
    _attention->setIcon(themedIcon(QStringLiteral("bell_ringing"), s.onSecondaryContainer));
    _clear->setIcon(themedIcon(QStringLiteral("clear_sentence"), s.onSurfaceVariant));
    _historyButton->setIcon(themedIcon(QStringLiteral("history"), s.onSurfaceVariant));
    _savePhrase->setIcon(themedIcon(QStringLiteral("star_outline"), s.onSurfaceVariant));
    setStyleSheet(QStringLiteral(R"(
QPushButton#fullscreenButton { background-color: transparent; color: %1; border: 1px solid %2; }
QPushButton#fullscreenButton:hover { background-color: %3; }
QToolButton#attentionButton { background-color: %4; border-radius: 24px; }
QToolButton#attentionButton:hover { background-color: %5; }
QPushButton#suggestionChip { background-color: %6; color: %7; border: 1px solid %8; border-radius: 8px;
    padding: 6px 14px; }
QPushButton#suggestionChip:hover { background-color: %9; }
)")
                      .arg(colorCss(s.primary), colorCss(s.outline), colorCss(withAlpha(s.primary, 0.08)),
                           colorCss(s.secondaryContainer), colorCss(s.secondaryContainer.darker(106)),
                           colorCss(s.surfaceContainerLow), colorCss(s.onSurfaceVariant), colorCss(s.outlineVariant),
                           colorCss(s.surfaceContainerHigh)));
    _onProfileChanged();
}

void installKeyboardAction(TalkerScreen& talker, AppScope& scope, std::function<QWidget*()> footer) {
    // The QPointer makes the action do nothing once the talker screen is gone; scope is captured
    // by reference and must outlive that screen's action.
    QPointer<TalkerScreen> home(&talker);
    talker.setAction(TalkerScreen::Action::Keyboard, [home, &scope, footer] {
        if (home)
            pushFullPage(home, new KeyboardScreen(scope), footer);
    });
}

} // namespace kalvo
