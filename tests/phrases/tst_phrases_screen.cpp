/*
 * Drives the phrases screen inside a real app scope built on fake platform services, checking what
 * the screen shows against what lands in the database. init() and cleanup() give each test fresh
 * fakes and a fresh scope, and open() seeds two profiles, pushes a PhrasesScreen onto a KalvoApp
 * root, shows it and waits for the first load. The helpers add phrases through the real dialog,
 * read stored phrases ordered by sort order, and list the shown rows, so one test can assert on
 * the interface and on storage together. Saving, loading and closing dialogs finish later than the
 * triggering call, so checks that follow them poll with QTRY_*.
 */
#include "app/app_main.h"
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "app/backup_providers.h"
#include "data/db/app_database.h"
#include "data/repositories/profile_store.h"
#include "features/keyboard/message_history.h"
#include "features/phrases/phrases_provider.h"
#include "features/phrases/phrases_screen.h"
#include "features/shared/growing_text_edit.h"
#include "features/shared/page_bar.h"
#include "features/talker/talker_screen.h"
#include "features/watch/watch_bridge.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace kalvo;
using kalvo::test::await;

namespace {

// Two profiles, p1 the older (and so the active one); p2 has one phrase.
void createProfiles(AppDatabase& db) {
    // The profiles and the phrase go in one transaction, and await blocks until it completes, so
    // the screen created afterwards loads this data.
    await(db.transaction([](DbSession& s) {
        s.insert(ProfilesCompanion{.id = QStringLiteral("p1"),
                                   .name = QStringLiteral("Kim"),
                                   .languageCode = QStringLiteral("en"),
                                   .createdAt = QDateTime::fromSecsSinceEpoch(1000)});
        s.insert(ProfilesCompanion{.id = QStringLiteral("p2"),
                                   .name = QStringLiteral("Lou"),
                                   .languageCode = QStringLiteral("en"),
                                   .createdAt = QDateTime::fromSecsSinceEpoch(2000)});
        // A phrase owned by p2 with sort order 0: tests working on p1 expect never to see it, and
        // eachProfileSeesItsOwn expects it first once p2 is active.
        s.insert(PhrasesCompanion{.id = QStringLiteral("x"),
                                  .profileId = QStringLiteral("p2"),
                                  .textContent = QStringLiteral("other"),
                                  .sortOrder = 0});
    }));
}

// How add() closes the phrase dialog: its confirm button, its cancel button, or a click outside
// the dialog.
enum class Close { Save, Cancel, Outside };

} // namespace

class TestPhrasesScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _fakes;
    // App services built from the fakes' platform; db(), l10n() and the providers used below are
    // all resolved through it.
    std::unique_ptr<AppScope> _scope;
    std::unique_ptr<WatchBridge> _bridge;
    // Built on *_scope and *_bridge, so cleanup() resets it before the scope and the fakes those
    // services rest on.
    std::unique_ptr<KalvoApp> _root;
    // Not deleted by the test; it is created in open() and pushed onto _root.
    PhrasesScreen* _screen = nullptr;

    AppDatabase& db() { return databaseProvider(*_scope); }

    // Needs init() to have built _scope. Profiles are seeded before the screen exists so its first
    // load sees p1 as the active profile. Waiting for exposure lets later clicks reach a shown
    // window, and the final QTRY waits for that first asynchronous load to end.
    void open() {
        createProfiles(db());
        _bridge = std::make_unique<WatchBridge>();
        _root = std::make_unique<KalvoApp>(*_scope, *_bridge);
        _root->setHome(new QWidget);
        _screen = new PhrasesScreen(*_scope);
        _root->pushPage(_screen);
        _root->resize(900, 640);
        _root->show();
        QVERIFY(QTest::qWaitForWindowExposed(_root.get()));
        // loading() is still true straight after construction (loadFailureShowsTheError checks
        // this), so this waits for the load to finish.
        QTRY_VERIFY(!_screen->loading());
    }

    // (text, sort order) of a profile's stored phrases, by sort order.
    QList<std::pair<QString, qint64>> stored(const QString& profile) {
        // The query filters by profile_id and orders by sort_order, so the list is the persisted
        // order; await makes the read synchronous.
        QList<std::pair<QString, qint64>> out;
        for (const Phrase& p : await(db().phrases.get(
                 Query().where(QStringLiteral("profile_id"), profile).orderBy(QStringLiteral("sort_order")))))
            out.append({p.textContent, p.sortOrder});
        return out;
    }

    // Texts of the rows the screen currently shows, top to bottom, for comparing with stored().
    QStringList shownTexts() {
        QStringList out;
        for (PhraseRow* row : _screen->rows())
            out << row->phrase().textContent;
        return out;
    }

    QDialog* waitForDialog() {
        QDialog* dialog = nullptr;
        // QTRY_VERIFY returns from its enclosing function when it fails, so it sits in a lambda
        // called at once; this helper can then still return the pointer, which stays null after a
        // timeout.
        [&] { QTRY_VERIFY((dialog = test::openDialog(_screen)) != nullptr); }();
        return dialog;
    }

    // category: typed into the dialog's category field unless null.
    void add(const QString& text, Close close = Close::Save, const QString& category = QString()) {
        // Opens the add dialog and waits for focus on the phrase field before writing, so every
        // add also checks where focus lands.
        QTest::mouseClick(_screen->addButton(), Qt::LeftButton);
        QDialog* dialog = waitForDialog();
        QVERIFY(dialog);
        auto* field = dialog->findChild<GrowingTextEdit*>(QStringLiteral("phraseField"));
        QTRY_VERIFY(field->hasFocus());
        field->setPlainText(text);
        // isNull rather than isEmpty: a default QString() leaves the category field alone, while
        // "" or "  " would be written into it.
        if (!category.isNull())
            dialog->findChild<QComboBox*>(QStringLiteral("categoryField"))->setCurrentText(category);
        if (close == Close::Outside)
            test::clickOutside(_screen);
        else
            QTest::mouseClick(dialog->findChild<QPushButton*>(close == Close::Save ? QStringLiteral("confirmButton")
                                                                                   : QStringLiteral("cancelButton")),
                              Qt::LeftButton);
        // Waits only until no dialog is open, which keeps the next step from finding this dialog;
        // the save may still be pending, so callers poll the rows or texts afterwards.
        QTRY_VERIFY(!test::openDialog(_screen));
    }

    // First row whose phrase text matches exactly, or null when no shown row has that text.
    PhraseRow* row(const QString& text) {
        for (PhraseRow* r : _screen->rows())
            if (r->phrase().textContent == text)
                return r;
        return nullptr;
    }

private Q_SLOTS:
    void init() {
        // Qt Test calls init() before each test function, so no test sees another's fakes or
        // scope.
        _fakes = std::make_unique<test::TestPlatform>();
        _scope = std::make_unique<AppScope>(_fakes->platform());
    }
    void cleanup() {
        // Tears down in dependency order: the widget tree, then the scope built on the fakes, then
        // the fakes.
        _root.reset();
        _scope.reset();
        _fakes.reset();
    }

    void sortOrdersAcrossAddAndDelete() {
        open();
        // Before any add the screen shows the localized empty-list message instead of rows.
        QCOMPARE(_screen->messageText(), l10n(*_scope).phrasesEmpty());
        qsizetype added = 0;
        for (const char* text : {"first", "second", "third"}) {
            add(QString::fromLatin1(text));
            // The count is stored in a constant first because QTRY_COMPARE evaluates its arguments
            // again on each retry; an increment inside the macro would run more than once.
            const qsizetype expected = ++added;
            QTRY_COMPARE(_screen->rows().size(), expected);
        }
        QCOMPARE(stored(QStringLiteral("p1")),
                 (QList<std::pair<QString, qint64>>{{"first", 0}, {"second", 1}, {"third", 2}}));
        QCOMPARE(shownTexts(), (QStringList{"first", "second", "third"}));

        // A right click offers the actions; delete asks, cancel keeps the phrase.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5),
                               row(QStringLiteral("third"))->mapToGlobal(QPoint(5, 5)));
        // The event is sent straight to the row, with (5, 5) in row coordinates and the same point
        // mapped to global coordinates.
        QApplication::sendEvent(row(QStringLiteral("third")), &menu);
        QTRY_VERIFY(_screen->rowMenu() && _screen->rowMenu()->isVisible());
        // Here "third" is the last of three rows, so its menu must disable moving down.
        QVERIFY2(!_screen->rowMenu()->findChild<QAction*>(QStringLiteral("moveDownAction"))->isEnabled(),
                 "the last phrase cannot move down");
        // Triggering the action in code does not close the menu, so it is hidden by hand next.
        _screen->rowMenu()->findChild<QAction*>(QStringLiteral("deleteAction"))->trigger();
        _screen->rowMenu()->hide();
        _root->activateWindow(); // as a chosen action does
        _root->activateWindow();
        // Cancelling the delete question must leave all three phrases in place.
        QTest::mouseClick(waitForDialog()->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
        QTRY_VERIFY(!test::openDialog(_screen));

        // A long press offers them too; delete removes only that row.
        QTest::mousePress(row(QStringLiteral("second")), Qt::LeftButton);
        QTRY_VERIFY(_screen->rowMenu() && _screen->rowMenu()->isVisible());
        QTest::mouseRelease(row(QStringLiteral("second")), Qt::LeftButton);
        _screen->rowMenu()->findChild<QAction*>(QStringLiteral("deleteAction"))->trigger();
        _screen->rowMenu()->hide();
        _root->activateWindow();
        QDialog* question = waitForDialog();
        // The question quotes the phrase's text.
        QCOMPARE(question->findChild<QLabel*>(QStringLiteral("questionText"))->text(),
                 QStringLiteral("Delete: \"second\"?"));
        QVERIFY2(_fakes->speech.spoken().isEmpty(), "a long press does not speak");
        QTest::mouseClick(question->findChild<QPushButton*>(QStringLiteral("confirmButton")), Qt::LeftButton);
        // Only the confirmed phrase disappears; the order of the rest is kept.
        QTRY_COMPARE(shownTexts(), (QStringList{"first", "third"}));

        // After the delete the stored orders are first 0 and third 2; with two phrases left the
        // new phrase also gets order 2.
        add(QStringLiteral("fourth"));
        QTRY_COMPARE(_screen->rows().size(), 3);
        QCOMPARE(stored(QStringLiteral("p1")).first(), (std::pair<QString, qint64>{"first", 0}));
        QCOMPARE(stored(QStringLiteral("p1")).size(), 3);
        // Orders are not renumbered after a delete: third and fourth both hold 2, and the test
        // expects exactly that.
        for (const auto& [text, order] : stored(QStringLiteral("p1")))
            if (text != QLatin1String("first"))
                QCOMPARE(order, qint64(2));
    }

    // Three ways a dialog must store nothing: Cancel, a click outside the dialog, and text of only
    // spaces, a newline and a tab even when saved.
    void nothingAdded_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Close>("close");
        QTest::newRow("cancel") << "hello" << Close::Cancel;
        QTest::newRow("click outside") << "hello" << Close::Outside;
        QTest::newRow("only white space") << " \n\t " << Close::Save;
    }
    void nothingAdded() {
        QFETCH(QString, text);
        QFETCH(Close, close);
        open();
        add(text, close);
        // Nothing is supposed to change, so there is nothing to poll; a short fixed wait gives any
        // stray save time to land before the checks.
        QTest::qWait(50);
        QVERIFY(stored(QStringLiteral("p1")).isEmpty());
        QCOMPARE(_screen->messageText(), l10n(*_scope).phrasesEmpty());
    }

    void tapSpeaksTheWholePhrase() {
        open();
        // "word " repeated 2000 times is 10000 characters, 9999 once trimmed, and " end" makes
        // 10003; the stored text must keep them all.
        const QString longPhrase = QStringLiteral("word ").repeated(2000).trimmed() + QStringLiteral(" end");
        // Leading and trailing spaces and the final newline go, the inner newline stays: the
        // phrase is stored and shown as "Line one\nLine two".
        add(QStringLiteral("  Line one\nLine two \n"));
        add(longPhrase);
        QTRY_COMPARE(shownTexts(), (QStringList{QStringLiteral("Line one\nLine two"), longPhrase}));
        QCOMPARE(stored(QStringLiteral("p1")).at(1).first.size(), longPhrase.size());

        QTest::mouseClick(row(QStringLiteral("Line one\nLine two")), Qt::LeftButton);
        QTRY_COMPARE(_fakes->speech.spoken(), QStringList{"Line one\nLine two"});
        // Before speaking, the profile's language code "en" reaches the speech fake as a
        // setLanguage call with "en-US".
        QCOMPARE(_fakes->speech.calls.first(), QStringLiteral("setLanguage en-US"));
        QTest::mouseClick(row(longPhrase), Qt::LeftButton);
        QTRY_COMPARE(_fakes->speech.spoken().size(), 2);
        QCOMPARE(_fakes->speech.spoken().last(), longPhrase);
        QTest::qWait(50);
        // Nothing to poll for here either; the wait lets any usage log write land before checking
        // that there is none.
        QVERIFY2(await(db().usageLogs.get()).empty(), "speaking a phrase logs nothing");

        QCOMPARE(row(QStringLiteral("Line one\nLine two"))->shownLines(), (QStringList{"Line one", "Line two"}));
        // The whole phrase shows, wrapped: every word on some line, the row as tall as its lines.
        const QStringList lines = row(longPhrase)->shownLines();
        // Over 50 wrapped lines for about 10000 characters, so the row does not cut the phrase
        // short.
        QVERIFY(lines.size() > 50);
        // Lines are joined with nothing between them, so this holds only if the spaces at the
        // breaks stay in the shown lines; simplified() then folds each run of spaces to one.
        QCOMPARE(lines.join(QString()).simplified(), longPhrase);
        // A height above 900 pixels means the row averages more than 18 pixels for each of 50
        // lines.
        QVERIFY(row(longPhrase)->height() > 50 * 18);
    }

    void editReorderAndHistory() {
        open();
        for (const char* text : {"one", "two", "three"})
            add(QString::fromLatin1(text));
        QTRY_COMPARE(shownTexts(), (QStringList{"one", "two", "three"}));

        // Ctrl+Down moves a phrase, and the focus stays with it.
        row(QStringLiteral("one"))->setFocus();
        // Ctrl+Down swaps the row with the one below, and the stored orders are rewritten to 0, 1,
        // 2 in the new order.
        QTest::keyClick(row(QStringLiteral("one")), Qt::Key_Down, Qt::ControlModifier);
        QTRY_COMPARE(shownTexts(), (QStringList{"two", "one", "three"}));
        QTRY_VERIFY(row(QStringLiteral("one"))->hasFocus());
        QCOMPARE(stored(QStringLiteral("p1")),
                 (QList<std::pair<QString, qint64>>{{"two", 0}, {"one", 1}, {"three", 2}}));
        // Ctrl+Up on the first row changes nothing; again a short wait stands in for polling.
        QTest::keyClick(row(QStringLiteral("two")), Qt::Key_Up, Qt::ControlModifier); // already first
        QTest::qWait(50);
        QCOMPARE(shownTexts(), (QStringList{"two", "one", "three"}));

        // A drag drops a phrase at the row where it is let go.
        PhraseRow* three = row(QStringLiteral("three"));
        // The press is at (20, 10) inside "three"; the move 15 pixels up, out of the row, comes
        // before the move over the target.
        QTest::mousePress(three, Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseMove(three, QPoint(20, -5));
        // geometry() is in the parent's coordinates, so the centre of "two" is mapped from the
        // shared parent into "three"'s own coordinates, which the mouse events use.
        const QPoint over = three->mapFrom(three->parentWidget(), row(QStringLiteral("two"))->geometry().center());
        QTest::mouseMove(three, over);
        QTest::mouseRelease(three, Qt::LeftButton, {}, over);
        // "two" was at index 0, so dropping on it puts "three" first and shifts the others down:
        // three, two, one.
        QTRY_COMPARE(shownTexts(), (QStringList{"three", "two", "one"}));
        QVERIFY2(_fakes->speech.spoken().isEmpty(), "a drag does not speak");

        // F2 edits.
        row(QStringLiteral("two"))->setFocus();
        // F2 on the focused row opens the edit dialog filled with the phrase's text; the saved
        // text is trimmed and the row keeps its place.
        QTest::keyClick(row(QStringLiteral("two")), Qt::Key_F2);
        QDialog* dialog = waitForDialog();
        auto* field = dialog->findChild<GrowingTextEdit*>(QStringLiteral("phraseField"));
        QCOMPARE(field->toPlainText(), QStringLiteral("two"));
        field->setPlainText(QStringLiteral(" two and a half "));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("confirmButton")), Qt::LeftButton);
        QTRY_COMPARE(shownTexts(), (QStringList{"three", "two and a half", "one"}));

        // A spoken phrase joins the recent messages.
        QTest::mouseClick(row(QStringLiteral("one")), Qt::LeftButton);
        // Speaking a phrase adds it to the profile's recent messages, kept in the profile options
        // under messageHistory::optionKey as a JSON array.
        QTRY_COMPARE(await(profileStoreProvider(*_scope).options(QStringLiteral("p1")))[messageHistory::optionKey],
                     QStringLiteral("[\"one\"]"));
    }

    QStringList tabTexts() {
        QStringList out;
        for (int i = 0; i < _screen->categoryTabs()->count(); ++i)
            out << _screen->categoryTabs()->tabText(i);
        return out;
    }

    // Categories show as tabs once any phrase has one; a tab lists its phrases, a new phrase joins the chosen tab,
    // moves pass the neighbours within the tab, and a tab that loses its last phrase gives way to "All".
    void categoriesAsTabs() {
        // Trace: " Food " is trimmed so it joins "Food", giving tabs All, Food, Places; sort
        // orders run globally, hello 0, apple 1, park 2, juice 3.
        open();
        add(QStringLiteral("hello"));
        QTRY_COMPARE(shownTexts(), QStringList{"hello"});
        // While no phrase has a category the tab bar stays hidden.
        QVERIFY(_screen->categoryTabs()->isHidden());

        add(QStringLiteral("apple"), Close::Save, QStringLiteral(" Food "));
        add(QStringLiteral("park"), Close::Save, QStringLiteral("Places"));
        add(QStringLiteral("juice"), Close::Save, QStringLiteral("Food"));
        QTRY_COMPARE(shownTexts(), (QStringList{"hello", "apple", "park", "juice"}));
        QVERIFY(_screen->categoryTabs()->isVisible());
        QCOMPARE(tabTexts(), (QStringList{"All", "Food", "Places"}));

        QTest::mouseClick(_screen->categoryTabs(), Qt::LeftButton, {},
                          _screen->categoryTabs()->tabRect(1).center());
        QCOMPARE(_screen->categoryTabs()->currentIndex(), 1);
        QCOMPARE(shownTexts(), (QStringList{"apple", "juice"}));
        QTest::mouseClick(_screen->addButton(), Qt::LeftButton);
        QDialog* dialog = waitForDialog();
        // A phrase added while a category tab is chosen starts with that category.
        QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("categoryField"))->currentText(),
                 QStringLiteral("Food"));
        dialog->findChild<GrowingTextEdit*>(QStringLiteral("phraseField"))->setPlainText(QStringLiteral("bread"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("confirmButton")), Qt::LeftButton);
        QTRY_COMPARE(shownTexts(), (QStringList{"apple", "juice", "bread"}));

        row(QStringLiteral("apple"))->setFocus();
        // Within Food, apple moves past juice: the two swap orders 1 and 3 while park keeps 2, and
        // bread, added last, has 4.
        QTest::keyClick(row(QStringLiteral("apple")), Qt::Key_Down, Qt::ControlModifier);
        QTRY_COMPARE(shownTexts(), (QStringList{"juice", "apple", "bread"}));
        QCOMPARE(stored(QStringLiteral("p1")), (QList<std::pair<QString, qint64>>{
                                                   {"hello", 0}, {"juice", 1}, {"park", 2}, {"apple", 3}, {"bread", 4}}));

        // The last phrase of Places loses its category while that tab is chosen.
        _screen->categoryTabs()->setCurrentIndex(2);
        QCOMPARE(shownTexts(), QStringList{"park"});
        row(QStringLiteral("park"))->setFocus();
        QTest::keyClick(row(QStringLiteral("park")), Qt::Key_F2);
        dialog = waitForDialog();
        auto* category = dialog->findChild<QComboBox*>(QStringLiteral("categoryField"));
        QCOMPARE(category->currentText(), QStringLiteral("Places"));
        // Only spaces for a category clears it: the phrase is stored with no category at all, as
        // the check on park.category shows.
        category->setCurrentText(QStringLiteral("  "));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("confirmButton")), Qt::LeftButton);
        QTRY_COMPARE(tabTexts(), (QStringList{"All", "Food"}));
        // Places had only park, so its tab goes and the selection falls back to All at index 0,
        // which lists every phrase in stored order.
        QCOMPARE(_screen->categoryTabs()->currentIndex(), 0);
        QCOMPARE(shownTexts(), (QStringList{"hello", "juice", "park", "apple", "bread"}));
        const Phrase park = await(db().phrases.getSingle(Query().where(QStringLiteral("text_content"), "park")));
        QCOMPARE(park.category, std::nullopt);
    }

    // The dialog by keyboard alone: Return in the phrase starts a new line, Tab reaches the category, where Return
    // saves; Return on a focused Cancel cancels.
    void phraseDialogByKeyboard() {
        // Return inside the phrase field inserts a newline rather than saving, which is why the
        // dialog is still open before Tab.
        open();
        QTest::mouseClick(_screen->addButton(), Qt::LeftButton);
        QDialog* dialog = waitForDialog();
        auto* field = dialog->findChild<GrowingTextEdit*>(QStringLiteral("phraseField"));
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("tea"));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, QStringLiteral("please"));
        QVERIFY(dialog->isVisible());
        // Tab moves focus out of the field instead of typing a tab, landing on the category combo
        // box.
        QTest::keyClick(field, Qt::Key_Tab);
        auto* category = dialog->findChild<QComboBox*>(QStringLiteral("categoryField"));
        QTRY_VERIFY(category->hasFocus());
        QTest::keyClicks(category->lineEdit(), QStringLiteral("Drinks"));
        // Return in the category's line edit saves the dialog with both the two-line phrase and
        // the new category "Drinks".
        QTest::keyClick(category->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!test::openDialog(_screen));
        QTRY_COMPARE(shownTexts(), (QStringList{"tea\nplease"}));
        QCOMPARE(tabTexts(), (QStringList{"All", "Drinks"}));

        QTest::mouseClick(_screen->addButton(), Qt::LeftButton);
        dialog = waitForDialog();
        QTest::keyClicks(dialog->findChild<GrowingTextEdit*>(QStringLiteral("phraseField")), QStringLiteral("no"));
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"));
        cancel->setFocus();
        // Return on the focused Cancel button cancels; "no" must not be saved.
        QTest::keyClick(cancel, Qt::Key_Return);
        QTRY_VERIFY(!test::openDialog(_screen));
        QCOMPARE(shownTexts(), (QStringList{"tea\nplease"}));
    }

    // A long text grows the field to its last line and then scrolls; the dialog grows with it, within the smallest
    // window, and its actions stay below the field.
    void longTextKeepsTheActionsInView() {
        // The root window is 900 by 640 pixels, set in open(), and the dialog must stay inside it
        // while growing.
        open();
        QTest::mouseClick(_screen->addButton(), Qt::LeftButton);
        QDialog* dialog = waitForDialog();
        auto* field = dialog->findChild<GrowingTextEdit*>(QStringLiteral("phraseField"));
        const int before = dialog->height();
        // One word is typed for real and the rest inserted in bulk, avoiding 2000 separate key
        // clicks.
        QTest::keyClicks(field, QStringLiteral("word "));
        field->insertPlainText(QStringLiteral("word ").repeated(400));
        // The field grows to 3 visible lines and no further, scrolling for the rest of the text.
        QTRY_COMPARE(field->visibleLines(), 3);
        QTRY_VERIFY(dialog->height() > before);
        for (const char* name : {"cancelButton", "confirmButton"}) {
            auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
            const QRect shown(button->mapTo(dialog, QPoint()), button->size());
            QVERIFY2(dialog->rect().contains(shown), name);
            // The top of each button must be at or below the bottom edge of the field, both mapped
            // into dialog coordinates.
            QVERIFY2(shown.top() >= field->mapTo(dialog, QPoint(0, field->height())).y(), name);
        }
        QVERIFY(_root->rect().contains(dialog->geometry()));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
        QTRY_VERIFY(!test::openDialog(_screen));
    }

    void eachProfileSeesItsOwn() {
        open();
        add(QStringLiteral("mine"));
        QTRY_COMPARE(shownTexts(), QStringList{"mine"});
        // Switching the active profile reloads the screen with that profile's phrases only.
        await(activeProfileNotifier(*_scope).switchTo(QStringLiteral("p2")));
        QTRY_COMPARE(shownTexts(), QStringList{"other"});
        add(QStringLiteral("theirs"));
        QTRY_COMPARE(shownTexts(), (QStringList{"other", "theirs"}));
        // The new phrase in p2 gets order 1 after the seeded "other" at 0, independently of p1's
        // phrases.
        QCOMPARE(stored(QStringLiteral("p2")), (QList<std::pair<QString, qint64>>{{"other", 0}, {"theirs", 1}}));
        await(activeProfileNotifier(*_scope).switchTo(QStringLiteral("p1")));
        QTRY_COMPARE(shownTexts(), QStringList{"mine"});
    }

    void loadFailureShowsTheError() {
        // Built without open(): its own assets, scope and screen, with no root window and no
        // seeded profiles.
        test::FakeAssets assets;
        assets.realAssets = true;
        // An unparsable starter vocabulary file must make the screen's load end with an error.
        assets.files[QStringLiteral("assets/vocab/starter.json")] = "{]";
        Platform platform = _fakes->platform();
        platform.assets = &assets;
        AppScope scope(platform);
        PhrasesScreen screen(scope);
        QVERIFY(screen.loading());
        QTRY_VERIFY(!screen.messageText().isEmpty());
        // The message shown must be an error, not the empty-list text.
        QVERIFY(screen.messageText() != l10n(scope).phrasesEmpty());
    }

    void openedFromTheTalkerAndClosedWithBack() {
        _fakes->preferences.values[QStringLiteral("kalvo_onboarding_done")] = true; // no introduction over the board
        // The whole app is started from the platform here instead of the hand-built root used by
        // open().
        auto running = startKalvoApp(_fakes->platform());
        KalvoApp* root = running->root();
        root->show();
        auto* talker = root->findChild<TalkerScreen*>();
        QToolButton* action = talker->actionButton(TalkerScreen::Action::Phrases);
        QVERIFY(action->isVisible());
        QCOMPARE(action->toolTip(), QStringLiteral("My phrases"));
        QTest::mouseClick(action, Qt::LeftButton);
        // Clicking the talker's Phrases action makes a PhrasesScreen the current page.
        auto* screen = qobject_cast<PhrasesScreen*>(root->currentPage());
        QVERIFY(screen);
        QTRY_COMPARE(screen->messageText(), l10n(running->scope()).phrasesEmpty());
        QTest::mouseClick(screen->pageBar()->backButton(), Qt::LeftButton);
        // The page bar's back button returns to the home page.
        QCOMPARE(root->currentPage(), root->home());
    }
};

// With QtWidgets included, QTEST_MAIN creates a QApplication, which the widgets in these tests
// need.
QTEST_MAIN(TestPhrasesScreen)
#include "tst_phrases_screen.moc"
