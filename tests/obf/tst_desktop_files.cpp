/*
 * Checks the desktop integration files: the shared-mime-info XML that declares the program's file
 * kinds, and the desktop entry that opens them. initTestCase copies the XML into a temporary XDG
 * data folder and points XDG_DATA_HOME there before any QMimeDatabase is created, so the database
 * loads it. The tests then check that file names are matched to the declared kinds, and that the
 * desktop entry's MimeType list equals the declared types.
 */
#include <QFile>
#include <QMap>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The file kinds the installed program declares, read the way a desktop reads them.
class TestDesktopFiles : public QObject {
    Q_OBJECT

    QTemporaryDir _dataHome;

    // Returns the type attribute of each mime-type element; a file that cannot be opened or an XML
    // error gives an empty list, which fails the size check.
    static QStringList declaredTypes() {
        QFile file(QStringLiteral(KALVO_HOST_DIR "/kalvo-aac-mime.xml"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList types;
        QXmlStreamReader xml(&file);
        // readNextStartElement returns false at each end element, so the atEnd check keeps the
        // loop going until the document ends or an error stops it.
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (xml.isStartElement() && xml.name() == QLatin1String("mime-type"))
                types << xml.attributes().value(QLatin1String("type")).toString();
            if (xml.hasError())
                return {};
        }
        return types;
    }

private Q_SLOTS:
    void initTestCase() {
        // Installed as share/mime/packages/kalvo-aac.xml in a data folder of its own, before the database is read.
        QVERIFY(_dataHome.isValid());
        // mime/packages is the layout the database expects under a data folder.
        QDir(_dataHome.path()).mkpath(QStringLiteral("mime/packages"));
        QVERIFY(QFile::copy(QStringLiteral(KALVO_HOST_DIR "/kalvo-aac-mime.xml"),
                            _dataHome.filePath(QStringLiteral("mime/packages/kalvo-aac.xml"))));
        // Set only after the copy, so the database sees the file when a test first creates one.
        qputenv("XDG_DATA_HOME", _dataHome.path().toLocal8Bit());
    }

    void fileNamesHaveTheirKinds_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("type");
        QTest::newRow("board") << "Kids.obf"
                               << "application/x-kalvo-obf";
        QTest::newRow("package") << "Kids.obz"
                                 << "application/x-kalvo-obz";
        // Matching by extension must ignore case.
        QTest::newRow("package, capitals") << "KIDS.OBZ"
                                           << "application/x-kalvo-obz";
        // A profile name with a double extension gets its own kind, while a plain .json file keeps
        // application/json.
        QTest::newRow("profile") << "kalvo_Kids_20250301_1405.kalvo.json"
                                 << "application/x-kalvo-profile";
        QTest::newRow("other JSON stays JSON") << "data.json"
                                               << "application/json";
    }
    void fileNamesHaveTheirKinds() {
        QFETCH(QString, fileName);
        QFETCH(QString, type);
        // MatchExtension tests the name only, never the content, so the files need not exist.
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
        QCOMPARE(mime.name(), type);
    }

    void desktopEntryOpensTheDeclaredKinds() {
        const QStringList declared = declaredTypes();
        // Exactly three kinds must be declared.
        QCOMPARE(declared.size(), 3);
        QFile file(QStringLiteral(KALVO_HOST_DIR "/kalvo-aac.desktop"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QMap<QString, QString> entry; // a desktop entry is not an INI file: ";" separates list items
        for (const QByteArray& line : file.readAll().split('\n')) {
            // eq > 0 skips group headers, lines without '=' and lines that begin with '='; keys
            // from all groups share one map, so a later key overwrites an earlier one.
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                entry.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        // The trailing semicolon leaves an empty piece, which is dropped; sorting both lists makes
        // their order irrelevant.
        QStringList listed = entry.value(QStringLiteral("MimeType")).split(';', Qt::SkipEmptyParts);
        listed.sort();
        QStringList sortedDeclared = declared;
        sortedDeclared.sort();
        QCOMPARE(listed, sortedDeclared);
        // %F is the desktop-entry field code for a list of local files.
        QVERIFY2(entry.value(QStringLiteral("Exec")).contains(QLatin1String("%F")),
                 "the program is given the files it opens");
    }
};

QTEST_GUILESS_MAIN(TestDesktopFiles)
#include "tst_desktop_files.moc"
