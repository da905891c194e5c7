#include "features/phrases/phrases_screen.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "features/phrases/phrases_provider.h"
#include "features/shared/growing_text_edit.h"
#include "features/shared/icons.h"
#include "features/shared/modal.h"
#include "features/shared/page_bar.h"
#include "features/talker/talker_screen.h"
#include "features/talker/tts_provider.h"
#include "features/talker/tts_service.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextLayout>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kalvo {

namespace {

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
    for (QPushButton* b : {no, yes}) {
        b->setFlat(true);
        b->setAutoDefault(false);
        actions->addWidget(b);
    }
    QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(yes, &QPushButton::clicked, dialog, &QDialog::accept);
    column->addLayout(actions);
    return dialog;
}

// Counts the profile's phrases and inserts the new one at that position, in one transaction so that two quick
// additions do not read the same count. Built outside a coroutine: GCC 12 miscompiles lambdas that capture a
// coroutine's own parameters.
QCoro::Task<void> insertPhrase(AppDatabase& db, const QString& profileId, const QString& text) {
    return db.transaction([profileId, text](DbSession& s) {
        const auto existing = s.select<Phrase>(Query().where(QStringLiteral("profile_id"), profileId));
        s.insert(PhrasesCompanion{.id = QUuid::createUuid().toString(QUuid::WithoutBraces),
                                  .profileId = profileId,
                                  .textContent = text,
                                  .sortOrder = qint64(existing.size())});
    });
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
    _hold.setSingleShot(true);
    _hold.setInterval(longPressMs);
    connect(&_hold, &QTimer::timeout, this, [this] {
        _held = true;
        update();
        Q_EMIT longPressed();
    });
}

int PhraseRow::_textWidth(int width) const {
    return std::max(1, width - 2 * kRowPadH - kIconSize - kIconGap);
}

QStringList PhraseRow::_linesFor(int textWidth) const {
    const QFontMetricsF metrics(font());
    QStringList paragraphs = _phrase.textContent.split(QLatin1Char('\n'));
    for (QString& p : paragraphs)
        p.remove(QLatin1Char('\r'));
    QStringList lines;
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        QTextLayout layout(paragraphs[p], font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textWidth);
            if (lines.size() == maxLines - 1) {
                // The last line holds what is left, cut with an ellipsis when it does not fit.
                QStringList rest{paragraphs[p].mid(line.textStart())};
                rest += paragraphs.mid(p + 1);
                layout.endLayout();
                lines << metrics.elidedText(rest.join(QLatin1Char(' ')), Qt::ElideRight, textWidth);
                return lines;
            }
            lines << paragraphs[p].mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

QStringList PhraseRow::shownLines() const {
    return _linesFor(_textWidth(width()));
}

int PhraseRow::heightForWidth(int width) const {
    const qsizetype lines = std::max<qsizetype>(1, _linesFor(_textWidth(width)).size());
    const int text = int(std::ceil(lines * QFontMetricsF(font()).lineSpacing()));
    return std::max(kRowMinHeight, text + 2 * kRowPadV);
}

QSize PhraseRow::sizeHint() const {
    return {400, heightForWidth(width() > 0 ? width() : 400)};
}

void PhraseRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (_hovered || _pressed || hasFocus())
        painter.fillRect(rect(), _hover);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QStringList lines = shownLines();
    const qreal lineHeight = QFontMetricsF(font()).lineSpacing();
    const qreal textHeight = std::max<qsizetype>(1, lines.size()) * lineHeight;
    const qreal top = (height() - textHeight) / 2;

    const int iconX = rtl ? width() - kRowPadH - kIconSize : kRowPadH;
    const int iconY = int(top + (lineHeight - kIconSize) / 2);
    painter.drawPixmap(iconX, std::max(kRowPadV / 2, iconY),
                       iconPixmap(QStringLiteral("speech_bubble"), _icon, kIconSize, devicePixelRatioF()));

    painter.setPen(_ink);
    const int textWidth = _textWidth(width());
    const int textX = rtl ? kRowPadH : kRowPadH + kIconSize + kIconGap;
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading) | Qt::AlignVCenter;
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QRectF(textX, top + i * lineHeight, textWidth, lineHeight), align, lines[i]);
}

void PhraseRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    _pressed = true;
    _held = false;
    _hold.start();
    update();
}

void PhraseRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const bool tap = _pressed && !_held && rect().contains(event->position().toPoint());
    _pressed = false;
    _hold.stop();
    update();
    if (tap)
        Q_EMIT tapped();
}

void PhraseRow::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    _pressed = false;
    _hold.stop();
    Q_EMIT longPressed();
}

void PhraseRow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT tapped();
        break;
    case Qt::Key_Delete:
    case Qt::Key_Menu:
        Q_EMIT longPressed();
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
    , _add(new QToolButton(bodyArea())) {
    setObjectName(QStringLiteral("phrasesScreen"));
    _listLayout->setContentsMargins(0, 8, 0, kFabSize + 2 * kFabMargin); // the last row clears the add button
    _listLayout->setSpacing(0);
    _listLayout->addStretch(1);
    _scroll->setWidget(_list);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContent(_scroll);
    bodyArea()->installEventFilter(this);

    _add->setObjectName(QStringLiteral("addPhraseButton"));
    _add->setFixedSize(kFabSize, kFabSize);
    _add->setIconSize(QSize(24, 24));
    _add->setCursor(Qt::PointingHandCursor);
    _add->raise();
    connect(_add, &QToolButton::clicked, this, [this] { ignoreFailure(_addPhrase()); });

    auto& phrases = phrasesProvider(scope);
    connect(&phrases, &Cell::changed, this, &PhrasesScreen::_refresh);
    connect(&themeProvider(scope), &Cell::changed, this, &PhrasesScreen::_applyTheme);
    _applyTheme();
    _retranslate();
}

PhrasesScreen::~PhrasesScreen() = default;

QList<PhraseRow*> PhrasesScreen::rows() const {
    QList<PhraseRow*> out;
    for (int i = 0; i < _listLayout->count(); ++i)
        if (auto* row = qobject_cast<PhraseRow*>(_listLayout->itemAt(i)->widget()))
            out << row;
    return out;
}

QString PhrasesScreen::_deleteQuestion(const QString& deleteWord, const QString& phrase) {
    return deleteWord + QStringLiteral(": \"") + phrase + QStringLiteral("\"?");
}

void PhrasesScreen::_refresh() {
    const auto& cell = phrasesProvider(_scope);
    const ColorScheme& s = themeProvider(_scope).get().scheme;
    if (cell.isLoading())
        return showLoading();
    if (cell.hasError())
        return showMessage(cell.errorText(), s.error);
    const std::vector<Phrase>& phrases = cell.value();
    if (phrases.empty()) {
        _shown.clear();
        return showMessage(l10n(_scope).phrasesEmpty(), s.onSurfaceVariant);
    }
    showContent();
    if (phrases == _shown && _shownOnce)
        return;
    _shown = phrases;
    _shownOnce = true;
    for (PhraseRow* row : rows()) {
        _listLayout->removeWidget(row);
        row->deleteLater();
    }
    int at = 0;
    for (const Phrase& phrase : phrases) {
        auto* row = new PhraseRow(phrase, s.onSurface, s.onSurfaceVariant, s.surfaceContainerHigh);
        connect(row, &PhraseRow::tapped, this, [this, phrase] { ignoreFailure(_speak(phrase)); });
        connect(row, &PhraseRow::longPressed, this, [this, phrase] { ignoreFailure(_confirmDelete(phrase)); });
        _listLayout->insertWidget(at++, row);
    }
}

QCoro::Task<void> PhrasesScreen::_speak(Phrase phrase) {
    const Profile* active = activeProfileProvider(_scope).valueOrNull();
    if (!active)
        co_return;
    const Profile profile = *active;
    TtsService& tts = ttsProvider(_scope);
    co_await tts.configure(profile.languageCode, profile.voiceName, profile.pitch, profile.speechRate);
    co_await tts.speak(phrase.textContent);
}

QCoro::Task<void> PhrasesScreen::_addPhrase() {
    const AppLocalizations texts = l10n(_scope);
    auto* field = new GrowingTextEdit(1, 3);
    field->setObjectName(QStringLiteral("phraseField"));
    field->setAccessibleName(texts.addPhrase());
    QDialog* dialog = makeDialog(texts.addPhrase(), field, texts.cancel(), texts.save());
    dialog->setMinimumWidth(420);
    QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
    // Read when the dialog closes: the dialog is deleted soon after.
    auto text = std::make_shared<QString>();
    connect(dialog, &QDialog::accepted, field, [field, text] { *text = field->toPlainText(); });
    // Only the scope is used after the await: the screen may be closed by then.
    AppScope& scope = _scope;
    const bool saved = co_await showDialog(this, dialog);
    const QString entered = text->trimmed();
    if (!saved || entered.isEmpty())
        co_return;
    const Profile profile = co_await activeProfileProvider(scope).future();
    co_await insertPhrase(databaseProvider(scope), profile.id, entered);
}

QCoro::Task<void> PhrasesScreen::_confirmDelete(Phrase phrase) {
    const AppLocalizations texts = l10n(_scope);
    auto* question = new QLabel(_deleteQuestion(texts.delete_(), phrase.textContent));
    question->setObjectName(QStringLiteral("questionText"));
    question->setWordWrap(true);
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
    co_await databaseProvider(scope).phrases.remove(Query().where(QStringLiteral("id"), phrase.id));
}

void PhrasesScreen::_placeAddButton() {
    const QRect area = bodyArea()->rect();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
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
    talker.setAction(TalkerScreen::Action::Phrases, [home, &scope, footer] {
        if (home)
            pushFullPage(home, new PhrasesScreen(scope), footer);
    });
}

} // namespace kalvo
