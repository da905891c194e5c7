/*
 * Tests the language picker sheet that showLanguagePicker opens over a plain test window: search
 * filtering, the data each row carries, and the answer given by a tap, by the keyboard or by
 * dismissal. open starts the picker coroutine, which writes its result into a shared Answer, and
 * waits until the sheet has risen fully into its parent. The tests then drive the sheet's search
 * field and list and read the answer once it is set.
 */
#include "core/languages.h"
#include "features/settings/language_picker.h"
#include "l10n/app_localizations.h"
#include "support/test_util.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace kalvo;

namespace {
AppLocalizations englishTexts() {
    return appLocalizationsFor(QStringLiteral("en"));
}
} // namespace

class TestLanguagePicker : public QObject {
    Q_OBJECT

    using Answer = std::optional<std::optional<QString>>; // not yet, then the picker's answer
    std::unique_ptr<QWidget> _window;
    // Shared with the coroutine started in open, which writes it when the sheet closes; shared
    // ownership keeps it alive for as long as that takes.
    std::shared_ptr<Answer> _answer;

    // Opens the picker over the test window for the given current language.
    LanguagePickerSheet* open(const QString& current) {
        // A fresh Answer for each open, so a second open in one test never sees the first answer.
        _answer = std::make_shared<Answer>();
        // The coroutine lambda captures nothing and takes its inputs as by-value parameters, which
        // are copied into the coroutine frame; captures would live in the temporary lambda object
        // destroyed right after the call.
        [](QWidget* window, QString code, std::shared_ptr<Answer> out) -> QCoro::Task<void> {
            const AppLocalizations texts = englishTexts();
            auto answer = co_await showLanguagePicker(window, texts, code);
            *out = answer;
        }(_window.get(), current, _answer);
        LanguagePickerSheet* sheet = nullptr;
        // QTRY_VERIFY returns on failure and needs a void function, hence the lambda; sheet is
        // then left null or unsettled.
        [&] {
            QTRY_VERIFY((sheet = qobject_cast<LanguagePickerSheet*>(test::openDialog(_window.get()))));
            // Risen to its place.
            QTRY_VERIFY(sheet->parentWidget()->rect().contains(sheet->geometry()));
        }();
        return sheet;
    }

    static QModelIndex rowOf(LanguagePickerSheet* sheet, const QString& code) {
        const QStringList codes = sheet->shownCodes();
        // indexOf gives -1 for a code not shown, which yields an invalid index that clickRow
        // checks.
        return sheet->list()->model()->index(int(codes.indexOf(code)), 0);
    }

    static void clickRow(LanguagePickerSheet* sheet, const QString& code) {
        const QModelIndex index = rowOf(sheet, code);
        QVERIFY(index.isValid());
        // Scrolls first so the row's visual rectangle lies inside the viewport when clicked.
        sheet->list()->scrollTo(index);
        QTest::mouseClick(sheet->list()->viewport(), Qt::LeftButton, {}, sheet->list()->visualRect(index).center());
    }

private Q_SLOTS:
    void init() {
        _window = std::make_unique<QWidget>();
        _window->resize(900, 640);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }
    void cleanup() { _window.reset(); }

    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("codes");
        QStringList all;
        for (const AppLanguage& l : appLanguages())
            all << l.code;
        // An empty or blank query shows every language of appLanguages in catalogue order.
        QTest::newRow("empty lists all") << QString() << all;
        QTest::newRow("spaces list all") << QStringLiteral("   ") << all;
        QTest::newRow("native name") << QStringLiteral("deu") << QStringList{"de"};
        // The expected lists are in the order the sheet shows its matches.
        QTest::newRow("english and native names") << QStringLiteral("ara") << QStringList{"ar", "mr", "gu", "eu"};
        QTest::newRow("code prefix") << QStringLiteral("zh") << QStringList{"zh"};
        QTest::newRow("nothing") << QStringLiteral("qqq") << QStringList{};
    }
    void search() {
        QFETCH(QString, query);
        QFETCH(QStringList, codes);
        LanguagePickerSheet* sheet = open(QStringLiteral("en"));
        // The catalogue's 100 languages are all shown before any search.
        QCOMPARE(sheet->shownCodes().size(), qsizetype(100));
        QTest::keyClicks(sheet->searchField(), query);
        QCOMPARE(sheet->shownCodes(), codes);
        // The list follows every change of the text, also back to everything.
        sheet->searchField()->clear();
        QCOMPARE(sheet->shownCodes().size(), qsizetype(100));
        QTest::keyClicks(sheet->searchField(), query);
        QVERIFY2(test::openDialog(_window.get()) == sheet, "a search never closes the sheet");
        QVERIFY(!*_answer);
    }

    void rows() {
        LanguagePickerSheet* sheet = open(QStringLiteral("de"));
        auto data = [&](const QString& code, int role) { return rowOf(sheet, code).data(role); };
        using S = LanguagePickerSheet;
        // Only the current language carries a mark: every catalogue language has a UI translation.
        for (const QString& code : sheet->shownCodes())
            QCOMPARE(data(code, S::MarkRole).toInt(), code == QLatin1String("de") ? S::CheckMark : S::NoMark);
        QCOMPARE(data(QStringLiteral("de"), S::SubtitleRole).toString(), QStringLiteral("German"));
        // These codes get an empty subtitle, while German shows its English name.
        for (const char* same : {"en", "ha", "fil", "ceb", "wo"})
            QCOMPARE(data(QString::fromLatin1(same), S::SubtitleRole).toString(), QString());
        QStringList rtl;
        for (const QString& code : sheet->shownCodes())
            if (data(code, S::RtlRole).toBool())
                rtl << code;
        rtl.sort();
        // The right-to-left role is set for exactly these eight codes.
        QCOMPARE(rtl, (QStringList{"ar", "fa", "he", "pnb", "ps", "sd", "ug", "ur"}));
        // The check mark stays with the current language inside a filtered list.
        QTest::keyClicks(sheet->searchField(), QStringLiteral("germ"));
        QCOMPARE(data(QStringLiteral("de"), S::MarkRole).toInt(), S::CheckMark);
    }

    void tapReturnsCode() {
        LanguagePickerSheet* sheet = open(QStringLiteral("en"));
        // Typing narrows the list before the click; the click answers with the clicked row's code.
        QTest::keyClicks(sheet->searchField(), QStringLiteral("fr"));
        clickRow(sheet, QStringLiteral("fr"));
        QTRY_VERIFY(*_answer);
        QCOMPARE(**_answer, std::optional<QString>(QStringLiteral("fr")));
    }

    void keyboardChoice() {
        // Enter in the search field takes the first row found.
        LanguagePickerSheet* sheet = open(QStringLiteral("en"));
        QTest::keyClicks(sheet->searchField(), QStringLiteral("deu"));
        QTest::keyClick(sheet->searchField(), Qt::Key_Return);
        QTRY_VERIFY(*_answer);
        QCOMPARE(**_answer, std::optional<QString>(QStringLiteral("de")));
        // Down moves into the list; Enter there takes the focused row.
        sheet = open(QStringLiteral("en"));
        QTest::keyClicks(sheet->searchField(), QStringLiteral("chinese"));
        // The first Down moves focus from the field into the list, the second moves to the next
        // row, which for this search is wuu, and Return takes that row.
        QTest::keyClick(sheet->searchField(), Qt::Key_Down);
        QTest::keyClick(sheet->list(), Qt::Key_Down);
        QTest::keyClick(sheet->list(), Qt::Key_Return);
        QTRY_VERIFY(*_answer);
        QCOMPARE(**_answer, std::optional<QString>(QStringLiteral("wuu")));
    }

    void dismissReturnsNothing() {
        open(QStringLiteral("en"));
        // Clicking outside and Escape both close the sheet with an inner nullopt, unlike the empty
        // outer value that means no answer yet.
        test::clickOutside(_window.get());
        QTRY_VERIFY(*_answer);
        QCOMPARE(**_answer, std::nullopt);
        open(QStringLiteral("en"));
        QTest::keyClick(test::openDialog(_window.get()), Qt::Key_Escape);
        QTRY_VERIFY(*_answer);
        QCOMPARE(**_answer, std::nullopt);
    }
};

QTEST_MAIN(TestLanguagePicker)
#include "tst_language_picker.moc"
