/*
 * Qt Test suite for the accessibility features: how stored access options are parsed, keyboard
 * layouts and letter order per language, switch scanning of pages, dialogs and lists through
 * PageScanner and ScanOverlay, the settings rows, on-screen keyboard typing, and dwell selection.
 * init gives every test a fresh TestPlatform and an AppScope built on it, and cleanup destroys
 * them in reverse order. makeProfile stores one profile and waits for it to become active, so the
 * tests call it before building any scanner, keyboard or settings widget. The scanning tests press
 * Space to step the highlight and Return to choose, and they wait on the widgets, the option cell
 * or a coroutine's stored result.
 */
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "features/keyboard/base_lexicon.h"
#include "features/keyboard/key_layout.h"
#include "features/keyboard/on_screen_keyboard.h"
#include "features/settings/access_rows.h"
#include "features/settings/language_picker.h"
#include "features/settings/settings_controls.h"
#include "features/shared/access_options.h"
#include "features/shared/dwell_selector.h"
#include "features/shared/modal.h"
#include "features/shared/page_scanner.h"
#include "features/shared/scan_overlay.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

using namespace kalvo;
using kalvo::test::await;

namespace {

// A dialog laid out like the real ones: a field, a row of two choices, then cancel and ok.
QDialog* questionDialog() {
    // The caller gets the dialog without a parent, and every widget inside it is parented to it.
    // Only "field", "left", "right" and "ok" get object names, so the cancel button is identified
    // by its text.
    auto* dialog = new QDialog;
    auto* column = new QVBoxLayout(dialog);
    auto* field = new QLineEdit(dialog);
    field->setObjectName(QStringLiteral("field"));
    column->addWidget(field);
    auto* choices = new QHBoxLayout;
    // Each choice button takes its text as its object name, which gives the second row the names
    // "left right".
    for (const char* name : {"left", "right"}) {
        auto* b = new QPushButton(QString::fromLatin1(name), dialog);
        b->setObjectName(QString::fromLatin1(name));
        choices->addWidget(b);
    }
    column->addLayout(choices);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("cancel"), dialog);
    auto* ok = new QPushButton(QStringLiteral("ok"), dialog);
    ok->setObjectName(QStringLiteral("ok"));
    // Cancel rejects and ok accepts, so a test can close the dialog either way through its
    // buttons.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    column->addLayout(buttons);
    return dialog;
}

} // namespace

// _fakes supplies the platform services, and _scope is the application scope built over them. Both
// are replaced before each test.
class TestAccess : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _fakes;
    // Built from _fakes->platform(), so it must not outlive _fakes.
    std::unique_ptr<AppScope> _scope;

    // Stores one profile with id "p" and then awaits the active profile, so the option cells and
    // widgets built next see it loaded. The default interval of 100000 ms (100 s) is far longer
    // than any of these tests runs, so only key presses move the highlight.
    void makeProfile(bool scanning, qint64 intervalMs = 100000, QString language = QStringLiteral("en")) {
        AppDatabase& db = databaseProvider(*_scope);
        // The lambda captures the arguments by value, and the transaction's task is awaited before
        // makeProfile returns.
        await(db.transaction([scanning, intervalMs, language](DbSession& s) {
            s.insert(ProfilesCompanion{.id = QStringLiteral("p"), .name = QStringLiteral("P"),
                                       .languageCode = language, .scanningEnabled = scanning,
                                       .scanIntervalMs = intervalMs});
        }));
        await(activeProfileProvider(*_scope).future());
    }

private Q_SLOTS:
    void init() {
        // Runs before every test function, so no test sees data stored by another.
        _fakes = std::make_unique<test::TestPlatform>();
        _scope = std::make_unique<AppScope>(_fakes->platform());
    }
    void cleanup() {
        // The scope goes first because it was built from the fakes' platform.
        _scope.reset();
        _fakes.reset();
    }

    // A positive dwell is clamped into 300..3000 ms ("50" gives 300, "99999" and "1e300" give
    // 3000). Zero, negative or non-numeric text gives 0, which means off. Only the text "linear"
    // selects linear order, and "frequency" under keyOrder sets keysByFrequency.
    void optionsFromText_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("dwell");
        QTest::addColumn<bool>("linear");
        QTest::newRow("nothing stored") << QString() << QString() << qint64(0) << false;
        QTest::newRow("dwell in range") << "dwellMs" << "800" << qint64(800) << false;
        QTest::newRow("dwell too short") << "dwellMs" << "50" << qint64(300) << false;
        QTest::newRow("dwell too long") << "dwellMs" << "99999" << qint64(3000) << false;
        QTest::newRow("dwell off") << "dwellMs" << "0" << qint64(0) << false;
        QTest::newRow("dwell negative") << "dwellMs" << "-5" << qint64(0) << false;
        QTest::newRow("dwell not a number") << "dwellMs" << "soon" << qint64(0) << false;
        QTest::newRow("dwell huge") << "dwellMs" << "1e300" << qint64(3000) << false;
        QTest::newRow("linear") << "scanOrder" << "linear" << qint64(0) << true;
        QTest::newRow("unknown order") << "scanOrder" << "spiral" << qint64(0) << false;
        QTest::newRow("keys by frequency") << "keyOrder" << "frequency" << qint64(0) << false;
    }
    void optionsFromText() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(qint64, dwell);
        QFETCH(bool, linear);
        std::map<QString, QString> stored;
        // An empty key leaves the map empty, which is the "nothing stored" row.
        if (!key.isEmpty())
            stored[key] = value;
        const AccessOptions o = AccessOptions::fromOptions(stored);
        QCOMPARE(o.dwellMs, dwell);
        QCOMPARE(o.scanOrder == ScanOrder::linear, linear);
        // Expected true only for the keyOrder row, since that is the only row storing "frequency".
        // Every other row must leave it false.
        QCOMPARE(o.keysByFrequency, key == QLatin1String("keyOrder"));
    }

    // Written through the cell, read back from the store, and following the active profile.
    void optionsStoredPerProfile() {
        // Scanning on, with the long default interval.
        makeProfile(true);
        auto& cell = accessOptionsProvider(*_scope);
        // The spy is attached before the writes. The test asks for at least one change, not
        // exactly two, so it holds however the two writes are reported.
        QSignalSpy changed(&cell, &Cell::changed);
        await(setAccessOption(*_scope, QString::fromLatin1(kHighVisibilityOption), QStringLiteral("1")));
        await(setAccessOption(*_scope, QString::fromLatin1(kDwellOption), QStringLiteral("1200")));
        QVERIFY(cell.get().highVisibility);
        QCOMPARE(cell.get().dwellMs, qint64(1200));
        QVERIFY(changed.size() >= 1);
    }

    // Alphabets with case (Latin, Cyrillic), scripts without case (Arabic, Devanagari), and
    // languages marked as needing an input method, whose layouts have no letter rows and so have
    // no letters to check.
    void keyLayouts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("has");
        QTest::addColumn<bool>("cased");
        QTest::addColumn<bool>("inputMethod");
        QTest::newRow("English") << "en" << QStringList{"a", "z"} << true << false;
        QTest::newRow("German") << "de" << QStringList{"ä", "ß"} << true << false;
        QTest::newRow("Russian") << "ru" << QStringList{"а", "я"} << true << false;
        QTest::newRow("Arabic") << "ar" << QStringList{"ب", "ي"} << false << false;
        QTest::newRow("Western Punjabi") << "pnb" << QStringList{"ب"} << false << false;
        QTest::newRow("Hindi") << "hi" << QStringList{"क"} << false << false;
        QTest::newRow("Japanese") << "ja" << QStringList{} << false << true;
        QTest::newRow("Korean") << "ko" << QStringList{} << false << true;
        QTest::newRow("Cantonese") << "yue" << QStringList{} << false << true;
    }
    void keyLayouts() {
        QFETCH(QString, language);
        QFETCH(QStringList, has);
        QFETCH(bool, cased);
        QFETCH(bool, inputMethod);
        // 11 is the widest row allowed, and each row is checked against it below.
        const KeyLayout layout = KeyLayout::forLanguage(language, 11);
        QStringList letters;
        for (const QStringList& row : layout.letterRows) {
            QVERIFY(row.size() <= 11);
            letters << row;
        }
        for (const QString& letter : has)
            QVERIFY2(letters.contains(letter), qPrintable(letter));
        QCOMPARE(layout.cased, cased);
        QCOMPARE(layout.needsInputMethod, inputMethod);
        // A layout needs an input method exactly when it has no letter rows.
        QCOMPARE(layout.letterRows.isEmpty(), inputMethod);
        // Every layout has the ten digits, including those without letter rows.
        QCOMPARE(layout.digits.size(), 10);
    }

    // Alphabetical order follows the language: "ä" sorts beside "a" in German, and "ch" after "h" in Czech.
    void lettersInTheLanguagesOrder() {
        // In German, "ä" directly follows "a". In Czech, the digraph "ch" comes somewhere after
        // "h".
        const QStringList german = KeyLayout::exemplarLetters(QStringLiteral("de"));
        QCOMPARE(german.indexOf(QStringLiteral("ä")), german.indexOf(QStringLiteral("a")) + 1);
        const QStringList czech = KeyLayout::exemplarLetters(QStringLiteral("cs"));
        QVERIFY(czech.indexOf(QStringLiteral("ch")) > czech.indexOf(QStringLiteral("h")));
    }

    // By frequency: each word counts with 1 / its rank, each letter as often as it occurs (a sequence key such as
    // "ch" as often as it is written); unused letters keep their order at the end, and vowel signs stay after the
    // letters.
    void lettersByFrequency_data() {
        // Traced for "weighted by rank": "dad" has rank 1 and weight 1, so d=2 and a=1. "be" has
        // weight 1/2, so b=0.5 and e=0.5. The tie keeps b before e, and the unused c goes last. In
        // "repeats count", c=2/3 beats b=1/2. In "a sequence key", "chach" gives c, ch and h 2
        // each and a 1, with ties kept in the given order.
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<QStringList>("words"); // most frequent first
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("weighted by rank") << QStringList{"a", "b", "c", "d", "e"} << QStringList{"dad", "be"}
                                          << QStringList{"d", "a", "b", "e", "c"};
        QTest::newRow("repeats count") << QStringList{"a", "b", "c"} << QStringList{"a", "b", "cc"}
                                       << QStringList{"a", "c", "b"};
        QTest::newRow("capitals count as small") << QStringList{"a", "b"} << QStringList{"BB", "a"}
                                                 << QStringList{"b", "a"};
        QTest::newRow("a sequence key") << QStringList{"a", "c", "ch", "h"} << QStringList{"chach"}
                                        << QStringList{"c", "ch", "h", "a"};
        QTest::newRow("vowel signs after letters") << QStringList{"क", "र", "ि"} << QStringList{"कि", "रि"}
                                                   << QStringList{"क", "र", "ि"};
    }
    void lettersByFrequency() {
        QFETCH(QStringList, letters);
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        const BaseLexicon lexicon =
            BaseLexicon::parse(QStringLiteral("kalvo-lexicon 1\n%1\n").arg(words.join(QLatin1Char('\n'))).toUtf8());
        QCOMPARE(KeyLayout::byFrequency(letters, lexicon, QLocale(QStringLiteral("en"))), expected);
    }

    // The profile's key order reaches the keys: German by its lexicon ("e" first, every letter still there); a
    // language without a lexicon stays alphabetical.
    void keysFollowTheKeyOrder_data() {
        // The expected first key is the first letter once keys are ordered by frequency.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first"); // by frequency
        QTest::newRow("German, with a lexicon") << "de" << "e";
        QTest::newRow("English, with a lexicon") << "en" << "e";
        QTest::newRow("Swahili, without one") << "sw" << "a";
    }
    void keysFollowTheKeyOrder() {
        QFETCH(QString, language);
        QFETCH(QString, first);
        // Scanning off; the profile's language decides the layout.
        makeProfile(false, 100000, language);
        QTextEdit field;
        OnScreenKeyboard keys(*_scope, &field);
        // Before the option is set, every tested language starts with "a".
        QCOMPARE(keys.layout().letterRows.first().first(), QStringLiteral("a"));
        QStringList alphabetical;
        for (const QStringList& row : keys.layout().letterRows)
            alphabetical << row;
        // The test watches the options cell to know the write has arrived before it checks the
        // keys.
        QSignalSpy changed(&accessOptionsProvider(*_scope), &Cell::changed);
        await(setAccessOption(*_scope, QString::fromLatin1(kKeyOrderOption), QStringLiteral("frequency")));
        QTRY_VERIFY(!changed.isEmpty());
        // The keys are rebuilt after the cell changes, so the check polls until the new first key
        // appears.
        QTRY_COMPARE(keys.layout().letterRows.first().first(), first);
        QVERIFY(keys.key(first) != nullptr);
        QStringList frequent;
        for (const QStringList& row : keys.layout().letterRows)
            frequent << row;
        // Whether the fake assets hold a lexicon for the language decides the expectation. The
        // Swahili row expects none, and its order stays alphabetical.
        if (_fakes->assets.exists(BaseLexicon::assetPath(language))) {
            // For lexicon languages, "n" must come before "q", which alphabetical order would
            // never give, and the order must differ from alphabetical.
            QVERIFY(frequent.indexOf(QStringLiteral("n")) < frequent.indexOf(QStringLiteral("q")));
            QVERIFY(frequent != alphabetical);
        } else {
            QCOMPARE(frequent, alphabetical);
        }
        // Once both lists are sorted they must match, so reordering neither dropped nor added a
        // letter.
        std::sort(alphabetical.begin(), alphabetical.end());
        std::sort(frequent.begin(), frequent.end());
        QCOMPARE(frequent, alphabetical);
    }

    // Rows in reading order (mirrored right to left), parts of controls and the skipped control left out.
    void rowsInReadingOrder() {
        // The dialog gets root as its parent (setParent with one argument resets the window
        // flags), so it lies inside root, takes root's layout direction, and is destroyed with it.
        QWidget root;
        root.resize(400, 300);
        QDialog* dialog = questionDialog();
        dialog->setParent(&root);
        dialog->resize(400, 300);
        dialog->show();
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        // Each row is written as its widgets' names joined by spaces. A widget without an object
        // name is read as a button's text, which applies only to "cancel" here.
        auto names = [](const QList<QList<QWidget*>>& rows) {
            QStringList out;
            for (const auto& row : rows) {
                QStringList r;
                for (QWidget* w : row)
                    r << (w->objectName().isEmpty() ? static_cast<QPushButton*>(w)->text() : w->objectName());
                out << r.join(QLatin1Char(' '));
            }
            return out;
        };
        // Passing "ok" as the skipped control leaves the last row as just "cancel".
        auto* skip = dialog->findChild<QPushButton*>(QStringLiteral("ok"));
        QCOMPARE(names(scanRows(dialog, skip)), (QStringList{"field", "left right", "cancel"}));
        // A disabled control drops out of its row, leaving "right" alone.
        dialog->findChild<QPushButton*>(QStringLiteral("left"))->setEnabled(false);
        QCOMPARE(names(scanRows(dialog)), (QStringList{"field", "right", "cancel ok"}));

        QWidget rtlRoot;
        // The mirrored dialog inherits RightToLeft from this parent.
        rtlRoot.setLayoutDirection(Qt::RightToLeft);
        rtlRoot.resize(400, 300);
        QDialog* mirrored = questionDialog();
        mirrored->setParent(&rtlRoot);
        mirrored->resize(400, 300);
        mirrored->show();
        rtlRoot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rtlRoot));
        // Mirrored, the first button of each row stands at the right, where reading starts.
        QVERIFY(mirrored->findChild<QPushButton*>(QStringLiteral("left"))->x() >
                mirrored->findChild<QPushButton*>(QStringLiteral("right"))->x());
        // The names match the left-to-right order even though "left" has the larger x. This shows
        // the rows follow reading order, not screen coordinates.
        QCOMPARE(names(scanRows(mirrored)), (QStringList{"field", "left right", "cancel ok"}));
    }

    // An open dialog is scanned with the same keys: rows, then a row's items and its back item; the last stop
    // cancels the dialog.
    void dialogScannedWithTwoKeys() {
        // Scanning on, so an open dialog takes over the scan.
        makeProfile(true);
        QWidget window;
        window.resize(600, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The page callback returns no widget, so there is nothing to scan until a dialog opens.
        PageScanner scanner(*_scope, &window, [] { return nullptr; });
        QCOMPARE(scanner.scanRoot(), nullptr);

        QDialog* dialog = questionDialog();
        QPointer<QDialog> guard(dialog);
        QSignalSpy clicked(dialog->findChild<QPushButton*>(QStringLiteral("right")), &QPushButton::clicked);
        std::optional<bool> result;
        // The coroutine stores the dialog's result once showDialog finishes. Its task is kept in
        // running so it stays alive while the test polls result.
        auto wait = [&result](QCoro::Task<bool> task) -> QCoro::Task<void> { result = co_await std::move(task); };
        auto running = wait(showDialog(&window, dialog));
        // Once the dialog shows, the scanner switches to it and starts at its first row.
        QTRY_VERIFY(scanner.scanRoot() == dialog);
        QCOMPARE(scanner.row(), 0);
        QCOMPARE(ScanOverlay::of(&window)->targetOwner(), &scanner);
        QTest::keyClick(&window, Qt::Key_Space); // the row of two
        QCOMPARE(scanner.row(), 1);
        // Choosing a row enters its item stage.
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(scanner.itemStage());
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_Return); // "right"
        QCOMPARE(clicked.size(), 1);
        // Pressing an item leaves the item stage and goes back to the rows.
        QVERIFY(!scanner.itemStage());
        // Enters the row again. Two steps pass "left" and "right" and reach index 2, the back
        // item, which has no widget.
        QTest::keyClick(&window, Qt::Key_Return);
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(scanner.item(), 2); // the group's back item
        QVERIFY(scanner.current() == nullptr);
        // Choosing back returns to the rows without pressing anything.
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(!scanner.itemStage());
        // A row index equal to rows().size() is the back stop after the last row. Choosing it
        // rejects the dialog, so showDialog yields false.
        while (scanner.row() != scanner.rows().size())
            QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_Return); // the back item cancels
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, false);
        // Once the dialog closes, the scanner has no root and gives up the overlay.
        QTRY_VERIFY(scanner.scanRoot() == nullptr);
        QTRY_VERIFY(ScanOverlay::of(&window)->targetOwner() == nullptr);
    }

    // Dialogs as the board: started on the first press, nothing shows until a key, and that key starts the scan at
    // the first row without choosing it. With the pause, the highlight rests on a chosen item for one interval (a
    // second choice meanwhile does nothing), then returns to that item's row.
    void dialogStartsOnPressAndRests() {
        // A 300 ms interval, so the pause after a choice ends within the timeout below.
        makeProfile(true, 300);
        await(setAccessOption(*_scope, QString::fromLatin1(kScanStartOnPressOption), QStringLiteral("1")));
        await(setAccessOption(*_scope, QString::fromLatin1(kScanPauseOption), QStringLiteral("1")));
        QWidget window;
        window.resize(600, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PageScanner scanner(*_scope, &window, [] { return nullptr; });
        QDialog* dialog = questionDialog();
        auto* right = dialog->findChild<QPushButton*>(QStringLiteral("right"));
        QSignalSpy clicked(right, &QPushButton::clicked);
        std::optional<bool> result;
        auto wait = [&result](QCoro::Task<bool> task) -> QCoro::Task<void> { result = co_await std::move(task); };
        auto running = wait(showDialog(&window, dialog));
        QTRY_VERIFY(scanner.scanRoot() == dialog);
        ScanOverlay* overlay = ScanOverlay::of(&window);
        // 400 ms is longer than one interval, yet the timer is idle and the overlay has no target:
        // with start on press, nothing runs before a key.
        QTest::qWait(400);
        QVERIFY(!scanner.timer().isActive());
        QCOMPARE(overlay->targetOwner(), nullptr);
        // The first key starts the timer at row 0 and chooses nothing, so the scanner is still at
        // the row stage.
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(scanner.timer().isActive());
        QCOMPARE(scanner.row(), 0);
        QVERIFY(!scanner.itemStage());
        QCOMPARE(overlay->targetOwner(), &scanner);
        QWidget* field = dialog->findChild<QLineEdit*>();
        // The overlay frames row 0, the field, in window coordinates.
        QCOMPARE(overlay->target(), QRect(field->mapTo(&window, QPoint()), field->size()));

        // Space moves to the row of two, Return enters it, and Space moves to "right".
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_Return);
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_Return); // "right"
        QCOMPARE(clicked.size(), 1);
        // With the pause on, the highlight rests on the pressed button.
        QVERIFY(scanner.resting());
        QCOMPARE(overlay->target(), QRect(right->mapTo(&window, QPoint()), right->size()));
        // A second choice during the rest presses nothing, so the count stays at 1.
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(clicked.size(), 1);
        // The timeout is well above the 300 ms interval. After the rest, the scanner is back at
        // the rows stage on row 1, the row of the item chosen.
        QTRY_VERIFY_WITH_TIMEOUT(!scanner.resting(), 1000);
        QVERIFY(!scanner.itemStage());
        QCOMPARE(scanner.row(), 1);
        // Rejecting the dialog ends the coroutine before the locals it uses go out of scope.
        dialog->reject();
        QTRY_VERIFY(result.has_value());
    }

    // After a selection the highlight stays on the row that was used, also when the choice adds a row above it
    // (suggestions appearing as a word is typed).
    void selectionKeepsItsRowWhenRowsChange() {
        // Three rows in one column. The hidden suggestion button comes first and is not counted as
        // a row while hidden.
        makeProfile(true);
        QWidget window;
        window.resize(600, 500);
        auto* column = new QVBoxLayout(&window);
        // Hidden at the start, so the scan begins with the rows "a b" and "c d".
        auto* suggestion = new QPushButton(QStringLiteral("suggestion"), &window);
        suggestion->hide();
        column->addWidget(suggestion);
        QPushButton* a = nullptr;
        for (const char* pair : {"a b", "c d"}) {
            auto* row = new QHBoxLayout;
            for (const QString& name : QString::fromLatin1(pair).split(QLatin1Char(' '))) {
                auto* b = new QPushButton(name, &window);
                row->addWidget(b);
                if (name == QLatin1String("a"))
                    a = b;
            }
            column->addLayout(row);
        }
        // Pressing "a" shows the suggestion, which adds a row above the row in use.
        QObject::connect(a, &QPushButton::clicked, suggestion, &QWidget::show);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The page callback returns the window itself, so the scanner scans the page rather than a
        // dialog.
        PageScanner scanner(*_scope, &window, [&window]() -> QWidget* { return &window; });
        QTRY_VERIFY(scanner.scanRoot() == &window);
        QCOMPARE(scanner.row(), 0);
        QTest::keyClick(&window, Qt::Key_Return); // the row "a b"
        QTest::keyClick(&window, Qt::Key_Return); // "a": the suggestion row appears above it
        // Three rows once the suggestion shows. The index moves from 0 to 1, so it still points at
        // the row whose first widget is "a".
        QTRY_COMPARE(scanner.rows().size(), qsizetype(3));
        QTRY_COMPARE(scanner.row(), 1);
        QCOMPARE(scanner.rows().at(1).first(), a);
    }

    // A dialog with nothing to scan shows only the back item and takes no timer work beyond its interval.
    void emptyDialogOffersOnlyBack() {
        // Scanning on, with the long interval.
        makeProfile(true);
        QWidget window;
        window.resize(600, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PageScanner scanner(*_scope, &window, [] { return nullptr; });
        std::optional<bool> result;
        auto wait = [&result](QCoro::Task<bool> task) -> QCoro::Task<void> { result = co_await std::move(task); };
        auto running = wait(showDialog(&window, new QDialog));
        QTRY_VERIFY(scanner.scanRoot() != nullptr);
        // A dialog without controls yields no rows, so index 0 is the back stop.
        QCOMPARE(scanner.rows().size(), 0);
        // With the back stop as the only stop, a step stays at 0.
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(scanner.row(), 0);
        // Choosing back cancels the dialog, which completes the result.
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(result.has_value());
    }

    // The language list is one stop. Chosen, it scans the entries in sight, then "next page" (the entries after
    // them; from the end, the top), then back to the rows; an entry chosen is the language picked.
    void languageListScanned() {
        // Scanning on; the window is tall enough for the sheet to show several entries.
        makeProfile(true);
        QWidget window;
        window.resize(600, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PageScanner scanner(*_scope, &window, [] { return nullptr; });
        // The outer optional is set when the task finishes. The inner one holds the picked
        // language code, or nothing.
        std::optional<std::optional<QString>> result;
        auto wait = [&result](QCoro::Task<std::optional<QString>> task) -> QCoro::Task<void> {
            result = co_await std::move(task);
        };
        auto running = wait(showLanguagePicker(&window, l10n(*_scope), QStringLiteral("en")));
        QTRY_VERIFY(qobject_cast<LanguagePickerSheet*>(scanner.scanRoot()));
        QListView* list = static_cast<LanguagePickerSheet*>(scanner.scanRoot())->list();
        QTest::qWait(50); // the sheet scrolls to the current language once shown
        // Steps at most ten times toward the row holding the list. The limit turns a missing list
        // into a failed compare instead of an endless loop.
        for (int i = 0; i < 10 && !scanner.rows().value(scanner.row()).contains(list); ++i)
            QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(scanner.rows().value(scanner.row()), QList<QWidget*>{list});
        // Choosing the list's row enters the list at entry 0.
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(scanner.list(), list);
        QCOMPARE(scanner.entry(), 0);
        const QList<QModelIndex> shown = scanner.listEntries();
        // The next-page checks only test something when at least three entries are shown and more
        // lie beyond them.
        QVERIFY2(shown.size() >= 3 && scanner.listScrolls(), "the sheet shows a part of a scrolling list");
        for (const QModelIndex& index : shown)
            QVERIFY(list->viewport()->rect().contains(list->visualRect(index)));
        QTest::keyClick(&window, Qt::Key_Space);
        // One step moves the highlight to entry 1, and the overlay takes that entry's size.
        QCOMPARE(ScanOverlay::of(&window)->target().size(), list->visualRect(shown.at(1)).size());

        // From entry 1, shown.size()-1 more steps reach index shown.size(), the "next page" stop.
        // With 8 entries shown, entries 0..7 are followed by next page at 8.
        for (int i = 1; i < shown.size(); ++i)
            QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(scanner.entry(), int(shown.size())); // "next page"
        // Next page restarts at entry 0 with the first entry after the last one shown before.
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(scanner.entry(), 0);
        QCOMPARE(scanner.listEntries().first().row(), shown.last().row() + 1);
        // Scrolled to the bottom, the steps reach next page and Return chooses it, which wraps the
        // list back to the top.
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        for (int i = 0; i < scanner.listEntries().size(); ++i)
            QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        QCOMPARE(scanner.listEntries().first().row(), 0);

        // From entry 0, size()+1 steps pass next page (index size) and reach the back stop at
        // size+1.
        for (int i = 0; i < scanner.listEntries().size() + 1; ++i)
            QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_Return); // back: the list is a stop of the rows again
        QCOMPARE(scanner.list(), nullptr);
        QCOMPARE(scanner.rows().value(scanner.row()), QList<QWidget*>{list});

        // Re-enters the list and steps to entry 1. Its code is read before Return, because
        // choosing it ends the picker.
        QTest::keyClick(&window, Qt::Key_Return);
        QTest::keyClick(&window, Qt::Key_Space);
        const QString second = scanner.listEntries().at(1).data(LanguagePickerSheet::CodeRole).toString();
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, std::optional<QString>(second));
    }

    // The rows in the settings store each choice as an option of the active profile.
    void settingsRowsStoreOptions() {
        // Scanning on, which the order row depends on.
        makeProfile(true);
        AccessRows rows(*_scope);
        QTRY_VERIFY(rows.order()->isVisibleTo(&rows)); // scanning is on
        // Emitting activated stands in for the user choosing index 1, which the check shows maps
        // to linear order.
        Q_EMIT rows.order()->activated(1);
        QTRY_VERIFY(accessOptionsProvider(*_scope).get().scanOrder == ScanOrder::linear);
        rows.highVisibility()->toggle()->click();
        QTRY_VERIFY(accessOptionsProvider(*_scope).get().highVisibility);
        // dwellStep turns milliseconds into a slider position. The title shows the value in
        // seconds, so 800 ms reads "0.8 s".
        rows.dwell()->setValue(AccessRows::dwellStep(800));
        QTRY_COMPARE(accessOptionsProvider(*_scope).get().dwellMs, qint64(800));
        QVERIFY2(rows.dwellTitle()->text().contains(QStringLiteral("0.8 s")), qPrintable(rows.dwellTitle()->text()));
        // Position 0 stores a dwell of 0 and labels the title "Off".
        rows.dwell()->setValue(0);
        QTRY_COMPARE(accessOptionsProvider(*_scope).get().dwellMs, qint64(0));
        QVERIFY(rows.dwellTitle()->text().endsWith(QStringLiteral("Off")));
        // dwellOf undoes dwellStep at both ends of the range and in the middle.
        for (qint64 ms : {300, 1000, 3000})
            QCOMPARE(AccessRows::dwellOf(AccessRows::dwellStep(ms)), ms);
        // The key order starts on its first entry. Entry 1 is the frequency choice, labelled from
        // the localisation.
        QCOMPARE(rows.keyOrder()->currentIndex(), 0);
        Q_EMIT rows.keyOrder()->activated(1);
        QTRY_VERIFY(accessOptionsProvider(*_scope).get().keysByFrequency);
        QCOMPARE(rows.keyOrder()->itemText(1), l10n(*_scope).keyOrderFrequency());
    }

    // The keys type into the field at the cursor; shift gives one capital; backspace removes one character.
    void keysType() {
        // Scanning off, so the test presses the keys directly.
        makeProfile(false);
        QTextEdit field;
        OnScreenKeyboard keys(*_scope, &field);
        // The keyboard marks its text field with the property kalvoScanSkip.
        QVERIFY(field.property("kalvoScanSkip").toBool());
        keys.shiftKey()->click();
        // After shift, the keys show capitals, so "H" can be found.
        QVERIFY(keys.key(QStringLiteral("H")) != nullptr);
        keys.key(QStringLiteral("H"))->click();
        // Shift lasts for a single capital, so the small "i" key exists again.
        keys.key(QStringLiteral("i"))->click(); // lower case again
        keys.spaceKey()->click();
        keys.key(QStringLiteral("7"))->click();
        QCOMPARE(field.toPlainText(), QStringLiteral("Hi 7"));
        // The two backspaces remove "7" and the space.
        keys.backspaceKey()->click();
        keys.backspaceKey()->click();
        QCOMPARE(field.toPlainText(), QStringLiteral("Hi"));
        // The speak key emits speakRequested once per press.
        QSignalSpy speak(&keys, &OnScreenKeyboard::speakRequested);
        keys.speakKey()->click();
        QCOMPARE(speak.size(), 1);
    }

    // Dwell: resting on a control fills the ring and presses it once; it fires again only after the pointer left.
    void dwellPressesOnce() {
        // A 300 ms dwell.
        makeProfile(false);
        await(setAccessOption(*_scope, QString::fromLatin1(kDwellOption), QStringLiteral("300")));
        QWidget window;
        window.resize(300, 200);
        auto* button = new QPushButton(QStringLiteral("go"), &window);
        button->setGeometry(10, 10, 120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The pointer starts at (250, 150), outside the button's area of 10..130 by 10..90.
        QPoint pointer = window.mapToGlobal(QPoint(250, 150));
        // The selector reads the pointer through the lambda, so the test moves it by assigning to
        // pointer.
        DwellSelector dwell(*_scope, &window, [&pointer] { return pointer; });
        QSignalSpy clicked(button, &QPushButton::clicked);
        // Over empty space the selector has no target.
        QTest::qWait(100);
        QCOMPARE(dwell.target(), nullptr);
        pointer = button->mapToGlobal(QPoint(60, 40));
        QTRY_VERIFY(dwell.target() == button);
        // About 150 ms into the 300 ms dwell, the ring is partly filled and no click has happened
        // yet.
        QTest::qWait(150);
        QCOMPARE(clicked.size(), 0);
        QVERIFY(dwell.progress() > 0.2 && dwell.progress() < 1.0);
        // The click comes once the dwell completes.
        QTRY_COMPARE_WITH_TIMEOUT(clicked.size(), 1, 1000);
        // Staying on the button for another 500 ms does not click again.
        QTest::qWait(500);
        QCOMPARE(clicked.size(), 1); // resting on
        // Leaving for 60 ms and coming back allows a second click.
        pointer = window.mapToGlobal(QPoint(250, 150));
        QTest::qWait(60);
        pointer = button->mapToGlobal(QPoint(60, 40));
        QTRY_COMPARE_WITH_TIMEOUT(clicked.size(), 2, 1000);
    }
};

// Test mode points QStandardPaths at test locations, keeping the stored data away from the user's
// own.
int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TestAccess test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_access.moc"
