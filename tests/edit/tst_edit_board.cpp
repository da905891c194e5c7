#include "edit_fixture.h"
#include "features/edit/add_button_dialog.h"
#include "features/edit/button_editor_dialog.h"
#include "features/edit/hide_toggle.h"
#include "features/edit/symbol_picker.h"
#include "features/talker/board_state.h"
#include "features/talker/edit_cells.h"
#include "features/talker/symbol_cache.h"

#include <QDir>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QWindow>

using namespace kalvo;
using namespace kalvo::test;

class TestEditBoard : public QObject {
    Q_OBJECT

    std::unique_ptr<EditFixture> _f;

    void start(ProfilesCompanion profile = {}, AssetBundle* assets = nullptr) {
        _f = std::make_unique<EditFixture>(profile, assets);
        editModeProvider(*_f->scope).set(true);
        QTRY_VERIFY(_f->tile(QStringLiteral("secret")) != nullptr);
    }

    const GridEditCells& cells() { return _f->screen->grid()->editCells(); }

    AddTile* addTile(int row, int col) {
        for (AddTile* t : cells().addTiles())
            if (t->row() == row && t->col() == col)
                return t;
        return nullptr;
    }

    ButtonEditorDialog* openEditor(const QString& label) {
        QTest::mouseClick(_f->tile(label), Qt::LeftButton);
        ButtonEditorDialog* editor = nullptr;
        [&] { QTRY_VERIFY((editor = _f->dialog<ButtonEditorDialog>()) != nullptr); }();
        return editor;
    }

    SymbolPicker* picker() { return _f->app->findChild<SymbolPicker*>(); }

    SymbolPicker* openPicker(ButtonEditorDialog* editor) {
        QTest::mouseClick(editor->chooseSymbolButton(), Qt::LeftButton);
        SymbolPicker* p = nullptr;
        [&] { QTRY_VERIFY((p = picker()) != nullptr && p->isVisible()); }();
        return p;
    }

    QString writePhoto(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(_f->fakes.root()).filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

private Q_SLOTS:
    void cleanup() { _f.reset(); }

    void tapOpensTheEditor() {
        // The hold time of the profile does not apply in edit mode.
        start(ProfilesCompanion{.acceptDelayMs = 500});
        openEditor(QStringLiteral("me"));
        QTest::qWait(50);
        QVERIFY(sentenceProvider(*_f->scope).items().empty());
        QVERIFY(_f->fakes.speech.calls.isEmpty());
        QVERIFY(await(_f->db().usageLogs.get()).empty());

        // Hidden buttons show dimmed, only in edit mode.
        auto* dim = qobject_cast<QGraphicsOpacityEffect*>(_f->tile(QStringLiteral("secret"))->graphicsEffect());
        QVERIFY(dim);
        QCOMPARE(dim->opacity(), 0.35);
        QVERIFY(!_f->tile(QStringLiteral("me"))->graphicsEffect());
        clickOutside(_f->screen);
        editModeProvider(*_f->scope).set(false);
        QTRY_VERIFY(_f->tile(QStringLiteral("secret")) == nullptr);
        QVERIFY(cells().addTiles().isEmpty());
        QVERIFY(!cells().hideToggleOf(_f->tile(QStringLiteral("me"))));
    }

    void addTilesFillTheEditExtent() {
        start();
        // The 2 x 3 home page is raised to 4 x 6 in edit mode, seen through a window of the home page's size.
        QCOMPARE(cells().addTiles().size(), 2);
        QVERIFY(addTile(0, 2) && addTile(1, 1));
        GridPager* pager = _f->screen->grid()->pager();
        QCOMPARE(pager->label(), QStringLiteral("1 / 4"));
        QTest::mouseClick(pager->previousButton(), Qt::LeftButton); // the last window: rows 2-3, columns 3-5
        QCOMPARE(cells().addTiles().size(), 6);
        QVERIFY(addTile(3, 5));
    }

    void anEditKeepsTheWindowPage() {
        // On the sub-page: an edit there does not change the home page's size, which sets the window.
        start();
        currentPageIdProvider(*_f->scope).set(_f->sub);
        QTRY_VERIFY(_f->tile(QStringLiteral("apple")) != nullptr);
        GridPager* pager = _f->screen->grid()->pager();
        QTest::mouseClick(pager->previousButton(), Qt::LeftButton);
        QCOMPARE(pager->label(), QStringLiteral("4 / 4"));
        QTest::mouseClick(addTile(3, 5), Qt::LeftButton);
        AddButtonDialog* add = nullptr;
        QTRY_VERIFY((add = _f->dialog<AddButtonDialog>()) != nullptr);
        QTest::keyClicks(add->field(), QStringLiteral("Zebra"));
        QTest::mouseClick(add->createButton(), Qt::LeftButton);
        QTRY_VERIFY(_f->tile(QStringLiteral("Zebra")) != nullptr);
        QVERIFY(pager->isVisible());
        QCOMPARE(pager->label(), QStringLiteral("4 / 4"));
        // Another page starts at its first window page.
        currentPageIdProvider(*_f->scope).set(std::nullopt);
        QTRY_VERIFY(_f->tile(QStringLiteral("me")) != nullptr);
        QCOMPARE(pager->label(), QStringLiteral("1 / 4"));
    }

    // The second click of a double click lands on the dialog's backdrop, which must not close the dialog.
    void doubleClickKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("tile") << "tile";
        QTest::newRow("add tile") << "add";
        QTest::newRow("lock button") << "lock";
    }
    void doubleClickKeepsTheDialogOpen() {
        QFETCH(QString, target);
        start();
        QWidget* widget = nullptr;
        if (target == QLatin1String("tile")) {
            widget = _f->tile(QStringLiteral("me"));
        } else if (target == QLatin1String("add")) {
            widget = addTile(1, 1);
        } else {
            editModeProvider(*_f->scope).set(false);
            widget = _f->lockButton();
        }
        QVERIFY(widget);
        // Through the window, as the windowing system delivers it: the second press reaches whatever is on top.
        QWidget* window = _f->app.get();
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
        QTRY_VERIFY(openDialog(_f->screen) != nullptr);
        QTest::qWait(50);
        QVERIFY(openDialog(_f->screen) != nullptr);
        clickOutside(_f->screen); // a single click beside it still closes it
        QTRY_VERIFY(!openDialog(_f->screen));
    }

    void addWordAndFolder_data() {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("stored"); // the new button's label; empty when nothing is added
        QTest::newRow("word") << false << "  Apple " << true << "Apple";
        QTest::newRow("folder") << true << "Food 2" << true << "Food 2";
        QTest::newRow("blank label") << false << "   " << true << "";
        QTest::newRow("cancel") << true << "Drinks" << false << "";
    }
    void addWordAndFolder() {
        QFETCH(bool, folder);
        QFETCH(QString, typed);
        QFETCH(bool, create);
        QFETCH(QString, stored);
        start();
        QTest::mouseClick(addTile(1, 1), Qt::LeftButton);
        AddButtonDialog* add = nullptr;
        QTRY_VERIFY((add = _f->dialog<AddButtonDialog>()) != nullptr);
        QVERIFY(add->field()->hasFocus());
        QCOMPARE(add->fieldLabel()->buddy(), add->field());
        QCOMPARE(add->fieldLabel()->text(), l10n(*_f->scope).buttonLabel());
        QVERIFY(add->wordChip()->isChecked() && !add->folderChip()->isChecked());
        if (folder) {
            QTest::mouseClick(add->folderChip(), Qt::LeftButton);
            QTest::mouseClick(add->folderChip(), Qt::LeftButton); // the selected chip stays selected
            QVERIFY(add->folderChip()->isChecked() && !add->wordChip()->isChecked());
        }
        QTest::keyClicks(add->field(), typed);
        QVERIFY(add->fieldLabel()->isVisible()); // the label stays while typing
        QTest::keyClick(add->field(), Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(_f->dialog<AddButtonDialog>(), add); // Enter closes nothing
        QTest::mouseClick(create ? add->createButton() : add->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));

        const auto rootButtons = [this] {
            return await(_f->db().boardButtons.get(Query().where(QStringLiteral("page_id"), _f->root))).size();
        };
        if (stored.isEmpty()) {
            QTest::qWait(100);
            QCOMPARE(rootButtons(), size_t(4));
            QCOMPARE(await(_f->db().pages.get()).size(), size_t(2));
            return;
        }
        QTRY_COMPARE(rootButtons(), size_t(5));
        QCOMPARE(await(_f->db().pages.get()).size(), size_t(folder ? 3 : 2));
        const BoardButton b = _f->button(stored);
        QCOMPARE(b.row, 1);
        QCOMPARE(b.col, 1);
        QCOMPARE(b.kind, folder ? QStringLiteral("folder") : QStringLiteral("word"));
        QCOMPARE(b.targetPageId.has_value(), folder);
        QCOMPARE(currentPageIdProvider(*_f->scope).get(), std::nullopt); // a new folder is not opened
        QTRY_VERIFY(_f->tile(stored) != nullptr);
    }

    void hideToggleAndOpenFolder() {
        start();
        HideToggle* toggle = cells().hideToggleOf(_f->tile(QStringLiteral("me")));
        QVERIFY(toggle && toggle->isVisible());
        QCOMPARE(toggle->toolTip(), l10n(*_f->scope).hideButton());
        QVERIFY(!cells().openFolderOf(_f->tile(QStringLiteral("me"))));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTRY_VERIFY(_f->button(QStringLiteral("me")).hidden);
        QTRY_COMPARE(cells().hideToggleOf(_f->tile(QStringLiteral("me")))->toolTip(), l10n(*_f->scope).showButton());
        QTest::mouseClick(cells().hideToggleOf(_f->tile(QStringLiteral("me"))), Qt::LeftButton);
        QTRY_VERIFY(!_f->button(QStringLiteral("me")).hidden);
        QVERIFY(!openDialog(_f->screen)); // the toggle is not a tap on the button

        QToolButton* open = cells().openFolderOf(_f->tile(QStringLiteral("Food")));
        QVERIFY(open && open->isVisible());
        QTest::mouseClick(open, Qt::LeftButton);
        QTRY_COMPARE(currentPageIdProvider(*_f->scope).get(), std::optional<QString>(_f->sub));
        QVERIFY(!openDialog(_f->screen));
        QTRY_VERIFY(_f->tile(QStringLiteral("apple")) != nullptr);
    }

    void editorSavesTrimmedValues() {
        start();
        ButtonEditorDialog* editor = openEditor(QStringLiteral("I"));
        // An empty spoken text starts as the label; no picture, so nothing to remove.
        QCOMPARE(editor->labelField()->text(), QStringLiteral("I"));
        QCOMPARE(editor->speakField()->text(), QStringLiteral("I"));
        QVERIFY(editor->removeSymbolButton()->isHidden());
        QCOMPARE(editor->preview()->shown(), SymbolPreview::Shown::Placeholder);
        QStringList chips;
        for (FitzgeraldCategory c : kFitzgeraldCategories)
            chips << editor->colorChip(c)->text();
        const AppLocalizations texts = l10n(*_f->scope);
        QCOMPARE(chips, (QStringList{texts.colorPeople(), texts.colorVerb(), texts.colorDescriptor(), texts.colorNoun(),
                                     texts.colorSocial(), texts.colorQuestion(), texts.colorPreposition(),
                                     texts.colorNegation(), texts.colorFolder()}));
        QVERIFY(editor->colorChip(FitzgeraldCategory::verb)->isChecked());

        editor->labelField()->setText(QStringLiteral("  I \n"));
        editor->speakField()->setText(QStringLiteral("\tme myself "));
        QTest::mouseClick(editor->colorChip(FitzgeraldCategory::people), Qt::LeftButton);
        QVERIFY(!editor->colorChip(FitzgeraldCategory::verb)->isChecked());
        const BoardButton before = _f->button(QStringLiteral("I"));
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        BoardButton expected = before;
        expected.speakText = QStringLiteral("me myself");
        expected.colorKey = QStringLiteral("people");
        // The trimmed label is unchanged, so only the spoken text and the colour count as edited by hand.
        expected.editedFields = EditedField::speakText | EditedField::color;
        QCOMPARE(_f->button(QStringLiteral("I")), expected); // the editor closes once the write is done
    }

    void editorFailedSaveStaysOpen() {
        start();
        await(_f->db().customStatement(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON board_buttons BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
        ButtonEditorDialog* editor = openEditor(QStringLiteral("me"));
        editor->labelField()->setText(QStringLiteral("you"));
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(_f->dialog<ButtonEditorDialog>(), editor);
        QCOMPARE(editor->labelField()->text(), QStringLiteral("you"));
        // Cancel writes nothing.
        QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        QCOMPARE(_f->button(QStringLiteral("me")).label, QStringLiteral("me"));
    }

    void editorPictures() {
        start();
        ButtonEditorDialog* editor = openEditor(QStringLiteral("me"));

        // A photo from disk is copied at once; an unreadable one shows the missing-picture icon.
        _f->fakes.fileDialogs.nextImage = writePhoto(QStringLiteral("Holiday.PNG"), "not a picture");
        QTest::mouseClick(editor->galleryButton(), Qt::LeftButton);
        QTRY_VERIFY(editor->symbolPath().endsWith(QLatin1String(".png")));
        const QFileInfo copy(editor->symbolPath());
        QCOMPARE(copy.absolutePath(), QDir(_f->fakes.folders->supportDir()).filePath(QStringLiteral("symbole")));
        QVERIFY(copy.exists());
        QVERIFY(editor->removeSymbolButton()->isVisible());
        QTRY_COMPARE(editor->preview()->shown(), SymbolPreview::Shown::Missing);

        // Choosing nothing keeps the picture.
        _f->fakes.fileDialogs.nextImage.reset();
        QTest::mouseClick(editor->galleryButton(), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(editor->symbolPath(), copy.absoluteFilePath());

        // The picker: leaving it keeps the picture, tapping a symbol takes it.
        SymbolPicker* p = openPicker(editor);
        QVERIFY(p->searchField()->hasFocus());
        QCOMPARE(p->shownPaths().size(), 300);
        QTest::mouseClick(p->backButton(), Qt::LeftButton);
        QTRY_VERIFY(picker() == nullptr);
        QCOMPARE(editor->symbolPath(), copy.absoluteFilePath());

        p = openPicker(editor);
        QTest::keyClicks(p->searchField(), QStringLiteral("APPLE "));
        const QStringList shown = p->shownPaths();
        QVERIFY(!shown.isEmpty() && shown.size() < 300);
        QCOMPARE(shown.first(), QStringLiteral("assets/symbols/mulberry/apple.svg"));
        QListView* grid = p->grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
        QTRY_VERIFY(picker() == nullptr);
        QCOMPARE(editor->symbolPath(), QStringLiteral("assets/symbols/mulberry/apple.svg"));
        QTRY_COMPARE(editor->preview()->shown(), SymbolPreview::Shown::Picture);

        // Removing the picture brings back the placeholder and saves an empty path.
        QTest::mouseClick(editor->removeSymbolButton(), Qt::LeftButton);
        QCOMPARE(editor->preview()->shown(), SymbolPreview::Shown::Placeholder);
        QVERIFY(editor->removeSymbolButton()->isHidden());
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        QCOMPARE(_f->button(QStringLiteral("me")).symbolPath, QString());
        QCOMPARE(_f->button(QStringLiteral("me")).speakText, QStringLiteral("I am"));
    }

    void photoOnTheBoard() {
        // A picture file that cannot be read leaves the tile with its missing-picture icon; nothing breaks.
        start();
        const QString photo = writePhoto(QStringLiteral("broken.jpg"), QByteArray(64, '\xff'));
        await(_f->db().boardButtons.update(Query().where(QStringLiteral("id"), QStringLiteral("w2")),
                                           BoardButtonsCompanion{.symbolPath = photo}));
        QTRY_COMPARE(_f->tile(QStringLiteral("me"))->button().symbolPath, photo);
        QPixmap unused;
        QTRY_COMPARE(_f->screen->symbols().lookup(photo, QSize(64, 64), &unused), SymbolCache::State::Missing);
    }

    void brokenSymbolIndex() {
        FakeAssets assets;
        assets.realAssets = true;
        assets.files[QStringLiteral("assets/symbols/symbol_index.json")] = QByteArray(R"([{"n":"no file"}])");
        start({}, &assets);
        ButtonEditorDialog* editor = openEditor(QStringLiteral("me"));
        SymbolPicker* p = openPicker(editor);
        QVERIFY(p->errorText().contains(QStringLiteral("has no file name")));
        QVERIFY(p->shownPaths().isEmpty());
        QTest::keyClick(p->searchField(), Qt::Key_Escape);
        QTRY_VERIFY(picker() == nullptr);
    }
};

QTEST_MAIN(TestEditBoard)
#include "tst_edit_board.moc"
