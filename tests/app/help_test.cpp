// The help file's reader and the help window: our own game.HLP must be whole
// (every link leads to a topic), a broken or missing file must be shown, not
// fatal, and the window must open at topic 1 without holding up its caller.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "app/help_file.h"
#include "app/help_viewer.h"

using namespace zarbel;

namespace {
QByteArray ReadOurHelpFile() {
  QFile file(QStringLiteral(ZARBEL_TEST_HELP_FILE));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
    QFile::remove(QStringLiteral("game.HLP"));
  }

  void parse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("firstBody");
    QTest::newRow("two topics") << QByteArray("#TITLE T\n#TOPIC 1 A\nx\ny\n#TOPIC 7 B\nz\n")
                                << QStringLiteral("T") << QList<int>{1, 7}
                                << QStringLiteral("x\ny");
    QTest::newRow("comments and lead-in skipped")
        << QByteArray("lead\n% note\n#TOPIC 2 A\n% inner\nbody\n") << QString() << QList<int>{2}
        << QStringLiteral("body");
    QTest::newRow("windows line ends") << QByteArray("#TOPIC 1 A\r\nbody\r\n") << QString()
                                       << QList<int>{1} << QStringLiteral("body");
    QTest::newRow("bad and repeated numbers join the topic before")
        << QByteArray("#TOPIC 1 A\na\n#TOPIC 0 Z\nb\n#TOPIC x Y\nc\n#TOPIC 1 again\nd\n")
        << QString() << QList<int>{1}
        << QStringLiteral("a\n#TOPIC 0 Z\nb\n#TOPIC x Y\nc\n#TOPIC 1 again\nd");
    QTest::newRow("empty") << QByteArray() << QString() << QList<int>{} << QString();
    QTest::newRow("binary junk") << QByteArray("\xff\xfe\x00\x01#TOPIC", 9) << QString()
                                 << QList<int>{} << QString();
  }
  void parse() {
    QFETCH(QByteArray, text);
    QFETCH(QString, title);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, firstBody);
    const HelpFile file = ParseHelpFile(text);
    QCOMPARE(file.title, title);
    QList<int> got;
    for (const HelpTopic& topic : file.topics) got << topic.number;
    QCOMPARE(got, numbers);
    if (!numbers.isEmpty()) QCOMPARE(file.topics.first().body, firstBody);
  }

  void topicHtml() {
    const HelpTopic topic{3, QStringLiteral("A <b>"),
                          QStringLiteral("one\ntwo & {4|go}\n\n- item {x|no}\n- {12|b}\nlast")};
    QCOMPARE(
        HelpTopicToHtml(topic),
        QStringLiteral("<h2>A &lt;b&gt;</h2>\n<p>one two &amp; <a href=\"topic:4\">go</a></p>\n"
                       "<ul>\n<li>item {x|no}</li>\n<li><a href=\"topic:12\">b</a></li>\n"
                       "</ul>\n<p>last</p>\n"));
  }

  void ourHelpFileIsWhole() {
    const HelpFile file = ParseHelpFile(ReadOurHelpFile());
    QVERIFY(file.Find(1) != nullptr);
    QVERIFY(file.topics.size() >= 8);
    static const QRegularExpression link(QStringLiteral("\\{(\\d+)\\|"));
    for (const HelpTopic& topic : file.topics) {
      QVERIFY2(!topic.body.trimmed().isEmpty(), qPrintable(topic.title));
      for (auto it = link.globalMatch(topic.body); it.hasNext();) {
        const int target = it.next().captured(1).toInt();
        QVERIFY2(file.Find(target) != nullptr,
                 qPrintable(QStringLiteral("topic %1 links to %2").arg(topic.number).arg(target)));
      }
    }
  }

  void viewerOpensAtTopicOne() {
    QVERIFY(QFile::copy(QStringLiteral(ZARBEL_TEST_HELP_FILE), QStringLiteral("game.HLP")));
    HelpViewer viewer;
    viewer.ShowHelp(QStringLiteral("game.HLP"), 1);
    QVERIFY(viewer.isVisible());
    QVERIFY(!viewer.isModal());
    QCOMPARE(viewer.CurrentTopic(), 1);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Zarbel Schach - Hilfe"));
    QVERIFY(viewer.ShownText().startsWith(QStringLiteral("Inhalt")));

    // A link leads on, "Zurück" comes back.
    auto* browser = viewer.findChild<QTextBrowser*>();
    emit browser->anchorClicked(QUrl(QStringLiteral("topic:7")));
    QCOMPARE(viewer.CurrentTopic(), 7);
    QVERIFY(viewer.ShownText().contains(QStringLiteral("zurück")));
    QPushButton* back = nullptr;
    for (auto* button : viewer.findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("&Zurück")) back = button;
    }
    QVERIFY(back != nullptr && back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(viewer.CurrentTopic(), 1);
    QVERIFY(!back->isEnabled());
    // A link to a topic the file lacks leaves the topic shown.
    emit browser->anchorClicked(QUrl(QStringLiteral("topic:999")));
    QCOMPARE(viewer.CurrentTopic(), 1);
  }

  void viewerWithUnknownContextShowsFirstTopic() {
    QFile file(QStringLiteral("game.HLP"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#TOPIC 5 Five\nfive\n#TOPIC 6 Six\nsix\n");
    file.close();
    HelpViewer viewer;
    viewer.ShowHelp(QStringLiteral("game.HLP"), 1);
    QCOMPARE(viewer.CurrentTopic(), 5);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Hilfe"));
  }

  void viewerReportsMissingAndEmptyFiles() {
    HelpViewer viewer;
    viewer.ShowHelp(QStringLiteral("game.HLP"), 1);
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.CurrentTopic(), 0);
    QVERIFY(
        viewer.ShownText().contains(QStringLiteral("\u201Egame.HLP\u201C wurde nicht gefunden")));
    QVERIFY(viewer.ShownText().contains(QDir::currentPath()));

    QFile file(QStringLiteral("game.HLP"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no topics here\n");
    file.close();
    viewer.ShowHelp(QStringLiteral("game.HLP"), 1);
    QCOMPARE(viewer.CurrentTopic(), 0);
    QVERIFY(viewer.ShownText().contains(QStringLiteral("enthält kein Thema")));
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
