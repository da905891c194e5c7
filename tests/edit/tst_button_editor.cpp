#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "features/edit/button_editor.h"
#include "features/edit/edit_providers.h"
#include "features/edit/photo_import.h"
#include "features/talker/board_state.h"
#include "support/fakes.h"
#include "support/one_page_board.h"
#include "support/test_util.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;

namespace {

// The board of insertOnePageBoard.
const QString kBoard = QStringLiteral("b");
const QString kRoot = QStringLiteral("r");

BoardButton onlyButton(AppDatabase& db, const QString& label) {
    return await(db.boardButtons.getSingle(Query().where(QStringLiteral("label"), label)));
}

QStringList labelsOf(StreamCell<std::vector<BoardButton>>& cell) {
    QStringList out;
    if (cell.hasValue())
        for (const auto& b : cell.value())
            out << b.label;
    return out;
}

} // namespace

class TestButtonEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _fakes;
    std::unique_ptr<AppScope> _scope;

    AppDatabase& db() { return databaseProvider(*_scope); }
    ButtonEditor& editor() { return buttonEditorProvider(*_scope); }

private Q_SLOTS:
    void init() {
        _fakes = std::make_unique<test::TestPlatform>();
        _scope = std::make_unique<AppScope>(_fakes->platform());
        await(db().transaction([](DbSession& s) { test::insertOnePageBoard(s, {}, {}); }));
    }
    void cleanup() {
        _scope.reset();
        _fakes.reset();
    }

    void createWord() {
        await(editor().createAt({.pageId = kRoot, .row = 2, .col = 3, .label = QStringLiteral("Apple")}));
        const BoardButton b = onlyButton(db(), QStringLiteral("Apple"));
        QVERIFY(
            QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                .match(b.id)
                .hasMatch());
        const BoardButton expected{.id = b.id,
                                   .pageId = kRoot,
                                   .row = 2,
                                   .col = 3,
                                   .label = QStringLiteral("Apple"),
                                   .speakText = QStringLiteral("Apple"),
                                   .symbolPath = QString(),
                                   .colorKey = QStringLiteral("noun"),
                                   .kind = QStringLiteral("word"),
                                   .targetPageId = std::nullopt,
                                   .hidden = false,
                                   .minLevel = 0,
                                   .editedFields = EditedField::added};
        QCOMPARE(b, expected);
        QVERIFY(!failureOf(editor().createAt({.pageId = kRoot, .row = -1, .col = 0, .label = QStringLiteral("x")}))
                     .isEmpty());
    }

    void createFolder() {
        const QString pageId = await(
            editor().createFolderAt(kBoard, {.pageId = kRoot, .row = 0, .col = 5, .label = QStringLiteral("Food")}));
        const Page page = await(db().pages.getSingle(Query().where(QStringLiteral("id"), pageId)));
        QCOMPARE(page, (Page{pageId, kBoard, QStringLiteral("Food")}));
        const BoardButton b = onlyButton(db(), QStringLiteral("Food"));
        QCOMPARE(b.kind, QStringLiteral("folder"));
        QCOMPARE(b.colorKey, QStringLiteral("folder"));
        QCOMPARE(b.targetPageId, std::optional<QString>(pageId));
        QCOMPARE(b.speakText, QStringLiteral("Food"));
        QCOMPARE(b.symbolPath, QString());
        QCOMPARE(b.pageId, kRoot);
        QVERIFY(b.id != pageId);
        QVERIFY(await(db().boardButtons.get(Query().where(QStringLiteral("page_id"), pageId))).empty());
    }

    void failedFolderLeavesNothing() {
        await(db().customStatement(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON board_buttons BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
        QVERIFY(!failureOf(editor().createFolderAt(
                               kBoard, {.pageId = kRoot, .row = 0, .col = 0, .label = QStringLiteral("Food")}))
                     .isEmpty());
        QCOMPARE(await(db().pages.get()).size(), size_t(1)); // only the home page
    }

    void updateKeepsTheRest() {
        await(editor().createFolderAt(kBoard, {.pageId = kRoot, .row = 1, .col = 2, .label = QStringLiteral("Food")}));
        BoardButton folder = onlyButton(db(), QStringLiteral("Food"));
        await(editor().setHidden(folder, true));
        await(editor().update(folder, {.colorKey = QStringLiteral("verb"),
                                       .label = QStringLiteral("Meals"),
                                       .speakText = QStringLiteral("meal time"),
                                       .symbolPath = QStringLiteral("assets/symbols/mulberry/apple.svg")}));
        BoardButton expected = folder;
        expected.label = QStringLiteral("Meals");
        expected.speakText = QStringLiteral("meal time");
        expected.symbolPath = QStringLiteral("assets/symbols/mulberry/apple.svg");
        expected.colorKey = QStringLiteral("verb");
        expected.hidden = true; // the stale record passed in does not undo the hide
        expected.editedFields = EditedField::added | EditedField::label | EditedField::speakText |
                                EditedField::symbol | EditedField::color;
        QCOMPARE(onlyButton(db(), QStringLiteral("Meals")), expected);
    }

    void hidingLeavesEditModeList() {
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 0, .label = QStringLiteral("a")}));
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 1, .label = QStringLiteral("b")}));
        auto& visible = currentButtonsProvider(*_scope);
        auto& all = currentButtonsAllProvider(*_scope);
        QTRY_COMPARE(labelsOf(visible), (QStringList{"a", "b"}));
        QTRY_COMPARE(labelsOf(all), (QStringList{"a", "b"}));

        const BoardButton a = onlyButton(db(), QStringLiteral("a"));
        await(editor().setHidden(a, true));
        QTRY_COMPARE(labelsOf(visible), QStringList{"b"});
        QTRY_VERIFY(all.value().front().hidden);
        QCOMPARE(labelsOf(all), (QStringList{"a", "b"}));

        await(editor().setHidden(a, false));
        QTRY_COMPARE(labelsOf(visible), (QStringList{"a", "b"}));
        QCOMPARE(visible.value().front(), a); // back in its cell, unchanged
    }

    void photoNames_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("extension");
        QTest::newRow("upper-case PNG") << QString("Holiday.PNG") << "png";
        QTest::newRow("no dot") << QString("photo") << "jpg";
        QTest::newRow("last dot counts") << QString("beach.2024.JPeG") << "jpeg";
        QTest::newRow("dot in the folder only") << QString("my.pictures/photo") << "jpg";
        QTest::newRow("trailing dot") << QString("photo.") << "jpg";
    }
    void photoNames() {
        QFETCH(QString, chosen);
        QFETCH(QString, extension);
        QCOMPARE(photoExtension(chosen), extension);

        const QString source = QDir(_fakes->root()).filePath(chosen);
        QDir().mkpath(QFileInfo(source).path());
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not really a picture");
        file.close();
        const QString copy = await(importPhoto(source, _fakes->folders->supportDir()));
        const QFileInfo info(copy);
        QCOMPARE(info.absolutePath(), QDir(_fakes->folders->supportDir()).filePath(QStringLiteral("symbole")));
        QCOMPARE(info.fileName().size(), 36 + 1 + extension.size());
        QVERIFY(info.fileName().endsWith(QLatin1Char('.') + extension));
        QFile copied(copy);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("not really a picture"));
    }

    void photoCopyFailure() {
        QVERIFY(failureOf(importPhoto(QDir(_fakes->root()).filePath(QStringLiteral("gone.png")),
                                      _fakes->folders->supportDir()))
                    .contains(QStringLiteral("Cannot copy")));
    }
};

QTEST_GUILESS_MAIN(TestButtonEditor)
#include "tst_button_editor.moc"
