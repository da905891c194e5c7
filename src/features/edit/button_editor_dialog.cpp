/*
 * Builds the dialog that edits one board button: a live preview of the symbol on its colour,
 * actions to pick a symbol, import a photo or drop the picture, label and spoken-text fields with
 * a speech preview, word/folder chips with the page a folder opens, and colour chips. The dialog
 * keeps a working copy of symbol path, colour key and kind that its setters update together with
 * the widgets; nothing is written until save, move or delete. Those actions are coroutines that go
 * through ButtonEditor, block each other with _saving, hold a QPointer because the dialog may
 * close while they wait, and accept the dialog on success.
 */
#include "features/edit/button_editor_dialog.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "features/edit/button_editor.h"
#include "features/edit/edit_providers.h"
#include "features/edit/photo_import.h"
#include "features/edit/symbol_picker.h"
#include "features/shared/dialog_parts.h"
#include "features/shared/flow_layout.h"
#include "features/shared/icons.h"
#include "features/shared/modal.h"
#include "features/talker/board_state.h"
#include "features/talker/symbol_cache.h"
#include "features/talker/tts_provider.h"
#include "features/talker/tts_service.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalvo {

namespace {

// Localization keys for the colour names, indexed by FitzgeraldCategory, so their order has to
// follow the enum for _colorName to label each chip right.
const char* const kColorKeys[] = {"colorPeople",   "colorVerb",        "colorDescriptor", "colorNoun",  "colorSocial",
                                  "colorQuestion", "colorPreposition", "colorNegation",   "colorFolder"};

} // namespace

// --- preview ---

SymbolPreview::SymbolPreview(SymbolCache& symbols, QWidget* parent)
    : QWidget(parent)
    , _symbols(symbols) {
    // Fixed height, full width: the preview spans the column and wide photos can use it.
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Repaints once the cache reports a loaded symbol, so a preview stuck at Loading turns into
    // the picture; qOverload<> picks the no-argument update slot.
    connect(&symbols, &SymbolCache::ready, this, qOverload<>(&QWidget::update));
}

void SymbolPreview::setSymbolPath(const QString& path) {
    _path = path;
    update();
}

void SymbolPreview::setTileColor(const QColor& color) {
    _color = color;
    update();
}

QSize SymbolPreview::_pixelBox() const {
    // Drawings are square; a photo keeps its proportions at the picture height, up to the preview's width.
    const qreal dpr = devicePixelRatioF();
    // Paths under assets/ are treated as drawings with a square box; any other path, such as an
    // imported photo, may use the widget's width, at least the picture height.
    const int width =
        _path.startsWith(QLatin1String("assets/")) ? kPictureHeight : std::max(kPictureHeight, this->width());
    // Scaled by the device pixel ratio so the cache renders at physical resolution; at ratio 2.0
    // both sides double.
    return QSize(qRound(width * dpr), qRound(kPictureHeight * dpr));
}

// Uses the same lookup and box as painting, so it reports what paintEvent would draw.
SymbolPreview::Shown SymbolPreview::shown() const {
    if (_path.isEmpty())
        return Shown::Placeholder;
    QPixmap pixmap;
    // Loading leaves the switch and reaches the final return.
    switch (_symbols.lookup(_path, _pixelBox(), &pixmap)) {
    case SymbolCache::State::Ready:
        return Shown::Picture;
    case SymbolCache::State::Missing:
        return Shown::Missing;
    case SymbolCache::State::Loading:
        break;
    }
    return Shown::Loading;
}

void SymbolPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor ink = palette().color(QPalette::WindowText);
    // Without a valid colour no tile is drawn and the placeholder and icon keep the palette's text
    // colour.
    if (_color.isValid()) {
        // The tile as the board will show it: the picture on the word class's colour.
        const int width = _path.isEmpty() || _path.startsWith(QLatin1String("assets/"))
                              ? kHeight
                              : std::min(this->width(), kHeight * 2);
        // Drawings and the placeholder get a square tile; a photo's tile widens up to twice the
        // height, limited by the widget's width.
        QRectF tile(0, 0, width, kHeight);
        tile.moveCenter(QRectF(rect()).center());
        p.setPen(QPen(_color.darker(115), 1));
        p.setBrush(_color);
        // The half-pixel inset keeps the 1 px border on pixel centres with antialiasing on.
        p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        // On a tile the fixed tile ink is used instead of the theme text colour.
        ink = QColor::fromRgba(kInkColor);
    }
    if (_path.isEmpty()) {
        // The placeholder: the letters abc in a 48 box.
        QFont f = font();
        f.setPixelSize(26);
        f.setWeight(QFont::Bold);
        p.setFont(f);
        p.setPen(ink);
        QRect box(0, 0, 48, 48);
        box.moveCenter(rect().center());
        p.drawText(box, Qt::AlignCenter, QStringLiteral("abc"));
        return;
    }
    const qreal dpr = devicePixelRatioF();
    QPixmap pixmap;
    // Looked up again at paint time with the same box as shown().
    const SymbolCache::State state = _symbols.lookup(_path, _pixelBox(), &pixmap);
    if (state == SymbolCache::State::Ready) {
        // With the ratio set, the pixmap counts at logical size; e.g. a 192×192 pixmap at ratio 2
        // is placed as 96×96, centred.
        pixmap.setDevicePixelRatio(dpr);
        const QSizeF size = QSizeF(pixmap.size()) / dpr;
        p.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), pixmap);
    } else if (state == SymbolCache::State::Missing) {
        // Missing shows a placeholder icon; while Loading only the tile is drawn until the ready
        // signal repaints.
        const QPixmap icon = iconPixmap(QStringLiteral("image_not_available"), ink, 48, dpr);
        p.drawPixmap(QPointF((width() - 48) / 2.0, (height() - 48) / 2.0), icon);
    }
}

// --- dialog ---

ButtonEditorDialog::ButtonEditorDialog(AppScope& scope, BoardButton button, QWidget* parent)
    : QDialog(parent)
    , _scope(scope)
    , _button(std::move(button))
    , _symbolPath(_button.symbolPath)
    , _colorKey(_button.colorKey)
    , _symbols(editSymbolsProvider(scope)) {
    const AppLocalizations texts = l10n(scope);
    const KalvoTheme& theme = themeProvider(scope).get();
    QVBoxLayout* outer = dialogColumn(this, texts.editButton());

    // The fields live in a vertical-only scroll area, so the dialog stays usable on short windows.
    auto* scroll = _scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = _body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(0);

    _preview = new SymbolPreview(_symbols, body);
    column->addWidget(_preview);
    column->addSpacing(8);

    auto* pictureRow = new FlowLayout(8, 8, true);
    const QColor primary = theme.scheme.primary;
    _choose = new QPushButton(themedIcon(QStringLiteral("image_search"), primary), texts.chooseSymbol(), body);
    _gallery = new QPushButton(themedIcon(QStringLiteral("photo_library"), primary), texts.fromGallery(), body);
    _remove = new QPushButton(themedIcon(QStringLiteral("hide_image"), primary), texts.removeSymbol(), body);
    for (QPushButton* b : {_choose, _gallery, _remove}) {
        b->setFlat(true);
        // Without auto-default these buttons never become the dialog's default, so Enter in a text
        // field does not press them.
        b->setAutoDefault(false);
        pictureRow->addWidget(b);
    }
    column->addLayout(pictureRow);
    // Symbol actions change only the working path; the store is written at save.
    connect(_choose, &QPushButton::clicked, this, [this] { ignoreFailure(_chooseSymbol()); });
    connect(_gallery, &QPushButton::clicked, this, [this] { ignoreFailure(_pickPhoto()); });
    connect(_remove, &QPushButton::clicked, this, [this] { _setSymbolPath(QString()); });
    column->addSpacing(8);

    _label = new QLineEdit(_button.label, body);
    // An empty spoken text shows the label instead, so the field never starts blank.
    _speak = new QLineEdit(_button.speakText.isEmpty() ? _button.label : _button.speakText, body);
    _speakButton = new QToolButton(body);
    _speakButton->setIcon(themedIcon(QStringLiteral("speaking_head"), primary));
    _speakButton->setIconSize(QSize(22, 22));
    _speakButton->setAutoRaise(true);
    _speakButton->setToolTip(texts.speakPreview());
    _speakButton->setAccessibleName(texts.speakPreview());
    connect(_speakButton, &QToolButton::clicked, this, [this] { ignoreFailure(_speakPreview()); });
    // Both fields share caption and spacing; only the spoken-text field gets the preview button
    // beside it.
    for (auto [field, text] : {std::pair{_label, texts.buttonLabel()}, std::pair{_speak, texts.buttonSpeakText()}}) {
        column->addWidget(dialogText(text, 12, QFont::Normal, body));
        column->addSpacing(2);
        field->setAccessibleName(text);
        if (field == _speak) {
            auto* row = new QHBoxLayout;
            row->setSpacing(4);
            row->addWidget(field, 1);
            row->addWidget(_speakButton);
            column->addLayout(row);
        } else {
            column->addWidget(field);
        }
        column->addSpacing(8);
    }

    // Word or folder, and for a folder the page it opens.
    auto* kinds = new FlowLayout(8, 8, false);
    _wordChip = new QPushButton(texts.addTypeCard(), body);
    _folderChip = new QPushButton(texts.addTypeFolder(), body);
    for (QPushButton* chip : {_wordChip, _folderChip}) {
        chip->setCheckable(true);
        chip->setAutoDefault(false);
        chip->setIconSize(QSize(18, 18));
        kinds->addWidget(chip);
    }
    // The chips set the working kind; _setKind also swaps the usual colour between kinds.
    connect(_wordChip, &QPushButton::clicked, this, [this] { _setKind(QStringLiteral("word")); });
    connect(_folderChip, &QPushButton::clicked, this, [this] { _setKind(QStringLiteral("folder")); });
    column->addLayout(kinds);
    column->addSpacing(8);
    _folderPart = new QWidget(body);
    auto* folderColumn = new QVBoxLayout(_folderPart);
    folderColumn->setContentsMargins(0, 0, 0, 0);
    folderColumn->setSpacing(2);
    folderColumn->addWidget(dialogText(texts.folderOpens(), 12, QFont::Normal, _folderPart));
    _pageChoice = new QComboBox(_folderPart);
    _pageChoice->setAccessibleName(texts.folderOpens());
    // The first entry has empty data and stands for a new page; _pageChosen, _leavesPage and
    // _saveChanges all read empty data that way.
    _pageChoice->addItem(texts.newPage(), QString());
    folderColumn->addWidget(_pageChoice);
    folderColumn->addSpacing(6);
    folderColumn->addWidget(dialogText(texts.pageName(), 12, QFont::Normal, _folderPart));
    _pageName = new QLineEdit(_folderPart);
    _pageName->setAccessibleName(texts.pageName());
    folderColumn->addWidget(_pageName);
    folderColumn->addSpacing(8);
    column->addWidget(_folderPart);
    // Picking a page refills the name field with that page's current name.
    connect(_pageChoice, &QComboBox::currentIndexChanged, this, [this] { _pageChosen(); });
    column->addSpacing(4);
    column->addWidget(dialogText(texts.buttonColor(), 14, QFont::Medium, body));
    column->addSpacing(6);

    auto* chips = new FlowLayout(6, 6, false);
    // One checkable chip per category, kept by category index so _setColorKey can restyle all of
    // them.
    for (FitzgeraldCategory category : kFitzgeraldCategories) {
        auto* chip = new QPushButton(_colorName(category), body);
        chip->setAutoDefault(false);
        chip->setCheckable(true);
        chip->setIconSize(QSize(18, 18));
        const QString key = keyOf(category);
        connect(chip, &QPushButton::clicked, this, [this, key] { _setColorKey(key); });
        _chips[size_t(category)] = chip;
        chips->addWidget(chip);
    }
    column->addLayout(chips);
    column->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    // Delete and move are inserted into the row that holds cancel and save, taken as the outer
    // layout's last item.
    const auto actions = addDialogActions(outer, {texts.cancel(), texts.save()});
    _cancel = actions[0];
    _save = actions[1];
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_save, &QPushButton::clicked, this, [this] { ignoreFailure(_saveChanges()); });
    // Delete sits apart from the other actions, at the start of their row.
    _delete = new QPushButton(themedIcon(QStringLiteral("delete"), theme.scheme.error), texts.delete_(), this);
    _delete->setFlat(true);
    _delete->setAutoDefault(false);
    // Relies on addDialogActions having appended the actions row last to outer.
    if (auto* row = qobject_cast<QHBoxLayout*>(outer->itemAt(outer->count() - 1)->layout()))
        row->insertWidget(0, _delete);
    connect(_delete, &QPushButton::clicked, this, [this] { ignoreFailure(_deleteButton()); });
    _move = new QPushButton(texts.moveToPage(), this);
    _move->setFlat(true);
    _move->setAutoDefault(false);
    // Index 1 puts move after delete and before cancel and save.
    if (auto* row = qobject_cast<QHBoxLayout*>(outer->itemAt(outer->count() - 1)->layout()))
        row->insertWidget(1, _move);
    connect(_move, &QPushButton::clicked, this, [this] { ignoreFailure(_moveToPage()); });

    // The initial state goes through the setters, so preview, remove button and chips match the
    // stored values.
    _setSymbolPath(_symbolPath);
    _setColorKey(_colorKey);
    // Any kind other than folder is shown as word. _kind is still empty here, so this first call
    // changes no colour.
    _setKind(_button.kind == QLatin1String("folder") ? _button.kind : QStringLiteral("word"));
    // Pages load asynchronously; until then the combo offers only the new-page entry.
    ignoreFailure(_loadPages());
}

QSize ButtonEditorDialog::sizeHint() const {
    // Tall enough for everything at the dialog's width; on a small window the scroll area takes over.
    const QMargins m = layout()->contentsMargins();
    const int inner = kWidth - m.left() - m.right();
    // The height of everything outside the scroll area.
    const int chrome = layout()->sizeHint().height() - _scroll->sizeHint().height();
    // The body's height at the inner width gives the full content height the scroll area would
    // need.
    return {kWidth, chrome + _body->heightForWidth(inner)};
}

ButtonEditorDialog::~ButtonEditorDialog() = default;

// Looks the category's key up in kColorKeys and returns the localized text for it.
QString ButtonEditorDialog::_colorName(FitzgeraldCategory category) const {
    return l10n(_scope).text(kColorKeys[size_t(category)]);
}

// The remove action shows only when there is a picture to remove.
void ButtonEditorDialog::_setSymbolPath(const QString& path) {
    _symbolPath = path;
    _preview->setSymbolPath(path);
    _remove->setVisible(!path.isEmpty());
}

void ButtonEditorDialog::_setColorKey(const QString& key) {
    _colorKey = key;
    _preview->setTileColor(FitzgeraldColors::background(FitzgeraldColors::fromKey(key)));
    const auto ink = QColor::fromRgba(kInkColor);
    for (FitzgeraldCategory category : kFitzgeraldCategories) {
        QPushButton* chip = _chips[size_t(category)];
        // A stored key outside the nine selects no chip.
        const bool selected = keyOf(category) == key;
        chip->setChecked(selected);
        // The selected chip gets a check icon, bold text and an ink-coloured border; the others
        // get a border a shade darker than their fill.
        chip->setIcon(selected ? themedIcon(QStringLiteral("check"), ink, 18) : QIcon());
        chip->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; color: %2; font-weight: %3;"
                           " border: 1px solid %4; border-radius: 8px; padding: 6px 12px; }")
                .arg(FitzgeraldColors::background(category).name(), ink.name())
                .arg(selected ? 700 : 400)
                .arg(selected ? ink.name() : FitzgeraldColors::background(category).darker(115).name()));
    }
}

void ButtonEditorDialog::_setKind(const QString& kind) {
    // The usual colour of one kind follows to the other; a colour chosen on purpose stays.
    if (kind != _kind && !_kind.isEmpty()) {
        // Runs only on a real change after the first call. E.g. a word with colour noun turned
        // into a folder takes the folder colour; a word with a verb colour keeps it.
        if (kind == QLatin1String("folder") && _colorKey == QLatin1String("noun"))
            _setColorKey(QStringLiteral("folder"));
        else if (kind == QLatin1String("word") && _colorKey == QLatin1String("folder"))
            _setColorKey(QStringLiteral("noun"));
    }
    _kind = kind;
    const bool folder = kind == QLatin1String("folder");
    // Styled as the add dialog's chips: exactly one is selected.
    const auto& s = themeProvider(_scope).get().scheme;
    // Colours are written with alpha, so the transparent fill of an unselected chip survives in
    // the style sheet.
    const auto c = [](const QColor& color) { return color.name(QColor::HexArgb); };
    for (auto [chip, icon, selected] :
         {std::tuple{_wordChip, "chat_bubble", !folder}, std::tuple{_folderChip, "folder", folder}}) {
        chip->setChecked(selected);
        const QColor ink = selected ? s.onSecondaryContainer : s.onSurfaceVariant;
        chip->setIcon(themedIcon(QString::fromLatin1(icon), ink, 18));
        chip->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                                           " border-radius: 8px; padding: 6px 12px; }")
                                .arg(c(selected ? s.secondaryContainer : QColor(Qt::transparent)), c(ink),
                                     c(selected ? s.secondaryContainer : s.outline)));
    }
    // Page choice and page name show only for folders; updateGeometry lets the body's size follow
    // the change.
    _folderPart->setVisible(folder);
    _body->updateGeometry();
}

// Without an active board the combo keeps only the new-page entry.
QCoro::Task<void> ButtonEditorDialog::_loadPages() {
    const Board* board = activeBoardProvider(_scope).valueOrNull();
    if (!board)
        co_return;
    // The dialog may be closed while the query runs; after resuming it is reached only through
    // self.
    QPointer<ButtonEditorDialog> self(this);
    const Query query = Query().where(QStringLiteral("board_id"), board->id).orderBy(QStringLiteral("name"));
    const std::vector<Page> pages = co_await databaseProvider(_scope).pages.get(query);
    if (!self)
        co_return;
    self->_pages = pages;
    QComboBox* choice = self->_pageChoice;
    // Signals stay blocked while filling, so _pageChosen runs once at the end instead of for each
    // item.
    const QSignalBlocker quiet(choice);
    for (const Page& page : pages) {
        // A folder never opens the page it stands on.
        if (page.id == self->_button.pageId)
            continue;
        choice->addItem(page.name, page.id);
        // The current target, when listed, becomes the selection; otherwise the new-page entry
        // stays selected.
        if (self->_button.targetPageId && page.id == *self->_button.targetPageId)
            choice->setCurrentIndex(choice->count() - 1);
    }
    self->_pageChosen();
}

// An empty id (the new-page entry) matches no page and leaves the name field empty.
void ButtonEditorDialog::_pageChosen() {
    const QString id = _pageChoice->currentData().toString();
    QString name;
    for (const Page& page : _pages)
        if (page.id == id)
            name = page.name;
    _pageName->setText(name);
    // A new page is named after the label unless a name is typed.
    _pageName->setPlaceholderText(id.isEmpty() ? _label->text().trimmed() : QString());
}

// True when saving would stop this folder from opening its current page: it becomes a word, or
// another page or the new-page entry (empty data) is chosen.
bool ButtonEditorDialog::_leavesPage() const {
    if (_button.kind != QLatin1String("folder") || !_button.targetPageId)
        return false;
    return _kind != QLatin1String("folder") || _pageChoice->currentData().toString() != *_button.targetPageId;
}

// Speaks the typed spoken text, or the label when that is empty, with the active profile's voice
// settings; without a profile it does nothing.
QCoro::Task<void> ButtonEditorDialog::_speakPreview() {
    const Profile* active = activeProfileProvider(_scope).valueOrNull();
    if (!active)
        co_return;
    // Copied before awaiting, so the settings used do not depend on the provider's pointer later.
    const Profile profile = *active;
    const QString typed = _speak->text().trimmed();
    const QString text = typed.isEmpty() ? _label->text().trimmed() : typed;
    TtsService& tts = ttsProvider(_scope);
    co_await tts.configure(profile.languageCode, profile.voiceName, profile.pitch, profile.speechRate);
    co_await tts.speak(text);
}

QCoro::Task<void> ButtonEditorDialog::_chooseSymbol() {
    QPointer<ButtonEditorDialog> self(this);
    const std::optional<QString> chosen = co_await openSymbolPicker(this, _scope);
    // Applied only if the dialog still exists and a symbol was picked; cancelling keeps the
    // picture.
    if (self && chosen)
        self->_setSymbolPath(*chosen);
}

// Copies a gallery image into the support folder and uses the copy's path; without file dialogs or
// folders on this platform nothing happens.
QCoro::Task<void> ButtonEditorDialog::_pickPhoto() {
    QPointer<ButtonEditorDialog> self(this);
    const Platform& platform = _scope.platform();
    if (!platform.fileDialogs || !platform.folders)
        co_return;
    // Taken before the awaits, so it is not read through _scope once the dialog may be gone.
    PlatformFolders* folders = platform.folders;
    const std::optional<QString> chosen = co_await platform.fileDialogs->pickImage();
    if (!chosen)
        co_return;
    const QString copy = co_await importPhoto(*chosen, folders->supportDir());
    if (self)
        self->_setSymbolPath(copy);
}

// Turns the dialog's state into a ButtonEdit and a FolderEdit holding only what changed, asks
// about a page the folder would stop leading to, then saves; the dialog closes only on success.
QCoro::Task<void> ButtonEditorDialog::_saveChanges() {
    // _saving blocks a second save, move or delete while one runs; each exit that keeps the dialog
    // open resets it.
    if (_saving)
        co_return;
    _saving = true;
    QPointer<ButtonEditorDialog> self(this);
    // Scope and button go into locals because the dialog may be destroyed during the awaits.
    AppScope& scope = _scope;
    const BoardButton button = _button;
    const ButtonEdit edit{.colorKey = _colorKey,
                          .label = _label->text().trimmed(),
                          .speakText = _speak->text().trimmed(),
                          .symbolPath = _symbolPath};
    FolderEdit folder;
    const bool isFolder = _kind == QLatin1String("folder");
    // folder.kind is set only on a change, so an unchanged word with no folder fields takes
    // ButtonEditor's plain update.
    if (_kind != button.kind)
        folder.kind = _kind;
    if (isFolder) {
        const QString chosen = _pageChoice->currentData().toString();
        const QString name = _pageName->text().trimmed();
        // New page: named by the typed name, else the label, e.g. an empty name with label Food
        // gives Food. An unchanged existing target is left out.
        if (chosen.isEmpty())
            folder.newPageName = name.isEmpty() ? edit.label : name;
        else if (!button.targetPageId || chosen != *button.targetPageId)
            folder.targetPageId = chosen;
        // A rename is sent only for an existing page, and only when the typed name is non-empty
        // and differs from the stored one.
        if (!chosen.isEmpty()) {
            for (const Page& page : _pages)
                if (page.id == chosen && !name.isEmpty() && name != page.name)
                    folder.pageName = name;
        }
    }
    // Computed before any await, from the widgets as they are now.
    const bool leaves = _leavesPage();
    ButtonEditor& editor = buttonEditorProvider(scope);
    try {
        // Only a folder losing its page can leave one behind; otherwise the save goes straight on.
        if (leaves) {
            // As with deleting: a page that nothing would lead to any more is not dropped or kept without asking.
            const std::optional<Page> page = co_await editor.pageLeftBehind(button);
            if (!self)
                co_return;
            // No page means nothing would be cut off, so the save goes ahead without asking.
            if (page) {
                // The confirmation writes its checkbox state into this shared flag when it
                // finishes.
                auto dropPages = std::make_shared<bool>(false);
                QDialog* confirm = self->_leaveConfirmation(*page, dropPages);
                // Cancel or a closed dialog ends the save with nothing written.
                if (!co_await showDialog(self, confirm) || !self) {
                    if (self)
                        self->_saving = false;
                    co_return;
                }
                folder.dropPagesLeftBehind = *dropPages;
            }
        }
        // The button as the dialog opened with it is passed, so edited marks compare against those
        // values.
        co_await editor.update(button, edit, folder);
    } catch (const FolderLinkRefused& refused) {
        // A refused link gets its own message and the dialog stays open for another choice.
        if (self) {
            self->_saving = false;
            showSnackbar(self, refused.reason == FolderLinkRefused::Reason::OwnPage ? l10n(scope).folderOwnPage()
                                                                                    : l10n(scope).pageGone());
        }
        co_return;
    } catch (...) {
        // The dialog stays open with what was entered.
        if (self)
            self->_saving = false;
        co_return;
    }
    if (self)
        self->accept();
}

// A parentless dialog; the caller hands it to showDialog.
QDialog* ButtonEditorDialog::_leaveConfirmation(const Page& page, std::shared_ptr<bool> dropPages) const {
    const AppLocalizations texts = l10n(_scope);
    auto* dialog = new QDialog;
    QVBoxLayout* column = dialogColumn(dialog, texts.editButton());
    column->addWidget(dialogText(texts.wordLeavesPage(page.name), 14, QFont::Normal, dialog));
    // Checked, as when deleting: the page goes unless the carer keeps it.
    auto* pages = new QCheckBox(texts.deleteFolderPages(page.name), dialog);
    pages->setObjectName(QStringLiteral("deletePages"));
    pages->setChecked(true);
    column->addSpacing(12);
    column->addWidget(pages);
    // Written on finished, so it holds the box state for accept and reject alike; the caller reads
    // it only after an accept.
    QObject::connect(dialog, &QDialog::finished, dialog, [pages, dropPages] { *dropPages = pages->isChecked(); });
    const auto actions = addDialogActions(column, {texts.cancel(), texts.save()});
    actions[1]->setObjectName(QStringLiteral("confirmSave"));
    QObject::connect(actions[0], &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(actions[1], &QPushButton::clicked, dialog, &QDialog::accept);
    dialog->setMinimumWidth(360);
    return dialog;
}

namespace {

// The plain function builds the connection: GCC 12 mishandles capturing lambdas made inside coroutines.
QDialog* deleteConfirmation(AppScope& scope, const QString& label, const std::optional<Page>& page,
                            std::shared_ptr<bool> withPages) {
    const AppLocalizations texts = l10n(scope);
    auto* dialog = new QDialog;
    QVBoxLayout* column = dialogColumn(dialog, texts.delete_());
    column->addWidget(dialogText(texts.deleteButtonConfirm(label), 14, QFont::Normal, dialog));
    // The checkbox appears only when a page would be cut off; otherwise withPages stays false.
    if (page) {
        // Checked: a page that nothing leads to any more is not left behind unless the carer says so.
        auto* pages = new QCheckBox(texts.deleteFolderPages(page->name), dialog);
        pages->setObjectName(QStringLiteral("deletePages"));
        pages->setChecked(true);
        column->addSpacing(12);
        column->addWidget(pages);
        QObject::connect(dialog, &QDialog::finished, dialog, [pages, withPages] { *withPages = pages->isChecked(); });
    }
    const auto actions = addDialogActions(column, {texts.cancel(), texts.delete_()});
    actions[1]->setObjectName(QStringLiteral("confirmDelete"));
    QObject::connect(actions[0], &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(actions[1], &QPushButton::clicked, dialog, &QDialog::accept);
    dialog->setMinimumWidth(360);
    return dialog;
}

// The other pages of the board; a folder's own page is left out (nothing would lead there any more).
QDialog* pageChooser(AppScope& scope, const std::vector<Page>& pages, const BoardButton& button,
                     std::shared_ptr<QString> chosen) {
    const AppLocalizations texts = l10n(scope);
    auto* dialog = new QDialog;
    QVBoxLayout* column = dialogColumn(dialog, texts.moveToPage());
    auto* list = new QListWidget(dialog);
    list->setObjectName(QStringLiteral("pages"));
    list->setAccessibleName(texts.moveToPage());
    // The page the button stands on and a folder's own target are skipped; e.g. a folder on Home
    // opening Food lists every page but Home and Food.
    for (const Page& page : pages) {
        if (page.id == button.pageId || (button.targetPageId && page.id == *button.targetPageId))
            continue;
        auto* item = new QListWidgetItem(page.name, list);
        item->setData(Qt::UserRole, page.id);
    }
    // The first row is preselected so OK works without a click; with an empty list there is no
    // item and chosen stays empty.
    list->setCurrentRow(0);
    column->addWidget(list);
    const auto actions = addDialogActions(column, {texts.cancel(), texts.ok()});
    QObject::connect(actions[0], &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(actions[1], &QPushButton::clicked, dialog, &QDialog::accept);
    // Activating an item, by double-click or Enter, accepts at once.
    QObject::connect(list, &QListWidget::itemActivated, dialog, &QDialog::accept);
    // The current item is read on finished for either outcome; the caller uses it only after an
    // accept.
    QObject::connect(dialog, &QDialog::finished, dialog, [list, chosen] {
        if (QListWidgetItem* item = list->currentItem())
            *chosen = item->data(Qt::UserRole).toString();
    });
    dialog->setMinimumWidth(320);
    return dialog;
}

} // namespace

// Pages come from the active board; ButtonEditor refuses a page of another board anyway.
QCoro::Task<void> ButtonEditorDialog::_moveToPage() {
    const Board* board = activeBoardProvider(_scope).valueOrNull();
    if (_saving || !board)
        co_return;
    _saving = true;
    QPointer<ButtonEditorDialog> self(this);
    AppScope& scope = _scope;
    const BoardButton button = _button;
    const Query query = Query().where(QStringLiteral("board_id"), board->id).orderBy(QStringLiteral("name"));
    try {
        const std::vector<Page> pages = co_await databaseProvider(scope).pages.get(query);
        if (!self)
            co_return;
        auto chosen = std::make_shared<QString>();
        QDialog* chooser = pageChooser(scope, pages, button, chosen);
        const bool accepted = co_await showDialog(self, chooser);
        // An empty choice, e.g. when no other page exists, moves nothing and keeps the dialog
        // open.
        if (accepted && self && !chosen->isEmpty()) {
            // The button goes to the first free cell of the chosen page.
            co_await buttonEditorProvider(scope).moveToPage(button, *chosen);
            if (self)
                self->accept();
            co_return;
        }
    } catch (...) {
        // Any failure, including a move that would cut off a page, shows a message and keeps the
        // dialog open.
        if (self)
            showSnackbar(self, l10n(scope).editFailed());
    }
    // Reached after a cancel or a failure; the dialog stays open for other actions.
    if (self)
        self->_saving = false;
}

// Asks first whether a page would be left behind, then deletes; the dialog closes only after a
// successful delete.
QCoro::Task<void> ButtonEditorDialog::_deleteButton() {
    if (_saving)
        co_return;
    _saving = true;
    QPointer<ButtonEditorDialog> self(this);
    AppScope& scope = _scope;
    const BoardButton button = _button;
    ButtonEditor& editor = buttonEditorProvider(scope);
    try {
        const std::optional<Page> page = co_await editor.pageLeftBehind(button);
        if (!self)
            co_return;
        // Stays false when no page would be left behind, so only the button is deleted.
        auto withPages = std::make_shared<bool>(false);
        QDialog* confirm = deleteConfirmation(scope, button.label, page, withPages);
        const bool confirmed = co_await showDialog(self, confirm);
        // remove runs only if confirmed while the dialog still exists; a failure lands in the
        // catch below.
        if (confirmed && self)
            co_await editor.remove(button, *withPages);
        // A cancel, or a dialog closed during the confirmation, ends here without deleting.
        if (!confirmed || !self) {
            if (self)
                self->_saving = false;
            co_return;
        }
    } catch (...) {
        if (self) {
            self->_saving = false;
            showSnackbar(self, l10n(scope).editFailed());
        }
        co_return;
    }
    if (self)
        self->accept();
}

} // namespace kalvo
