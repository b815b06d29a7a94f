// The help file's reader and the help window: our own game.HLP must be whole
// (every link leads to a topic), a broken or missing file must be shown, not
// fatal, and the window must open at topic 1 without holding up its caller.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>

#include "app/help_file.h"
#include "app/help_viewer.h"
#include "app/window_placement.h"

using namespace zarbel;

Q_DECLARE_METATYPE(zarbel::HelpBlock)

namespace {
QByteArray ReadOurHelpFile() {
  QFile file(QStringLiteral(ZARBEL_TEST_HELP_FILE));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How many paragraphs and list items each topic of our game.HLP holds, as
// written. A bullet whose second line is read as a paragraph of its own
// shows up here as one paragraph too many.
struct TopicShape {
  int number;
  int paragraphs;
  int items;
};
constexpr TopicShape kOurTopics[] = {
    {1, 3, 10}, {2, 2, 6}, {3, 2, 4}, {4, 4, 0},  {5, 2, 0},  {6, 2, 0},
    {7, 4, 0},  {8, 4, 0}, {9, 4, 4}, {10, 3, 5}, {11, 2, 0},
};

// The topic's text as a reader meets it: its paragraphs and items, each on
// one line, links shown by their words.
QString ReadableText(const HelpTopic& topic) {
  static const QRegularExpression link(QStringLiteral("\\{\\d+\\|([^{}|]*)\\}"));
  QStringList blocks;
  for (const HelpBlock& block : HelpTopicBlocks(topic)) blocks << block.text;
  return blocks.join(QLatin1Char('\n')).replace(link, QStringLiteral("\\1"));
}

// A German paragraph starts with a capital, a digit, a quote or a link; one
// that starts in lower case is the rest of a sentence cut off above it.
bool StartsLikeASentence(const QString& text) {
  return !text.isEmpty() && !text.front().isLower();
}

HelpBlock Item(const char* text) {
  return {HelpBlock::Kind::Item, QString::fromUtf8(text)};
}
HelpBlock Paragraph(const char* text) {
  return {HelpBlock::Kind::Paragraph, QString::fromUtf8(text)};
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

  void blocks_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QList<HelpBlock>>("blocks");
    QTest::newRow("paragraph lines joined")
        << QStringLiteral("one\ntwo\n  three") << QList<HelpBlock>{Paragraph("one two three")};
    QTest::newRow("indented lines continue an item")
        << QStringLiteral("- one\n  two\n\t three\n- four")
        << QList<HelpBlock>{Item("one two three"), Item("four")};
    QTest::newRow("an unindented line after an item is a paragraph")
        << QStringLiteral("- one\ntwo\n  three")
        << QList<HelpBlock>{Item("one"), Paragraph("two three")};
    QTest::newRow("a blank line ends an item")
        << QStringLiteral("- one\n\n  two") << QList<HelpBlock>{Item("one"), Paragraph("two")};
    QTest::newRow("a link across a line break")
        << QStringLiteral("- see {4|the\n  list}") << QList<HelpBlock>{Item("see {4|the list}")};
    QTest::newRow("blanks only") << QStringLiteral(" \n\t\n") << QList<HelpBlock>{};
  }
  void blocks() {
    QFETCH(QString, body);
    QFETCH(QList<HelpBlock>, blocks);
    QCOMPARE(HelpTopicBlocks(HelpTopic{1, QStringLiteral("T"), body}), blocks);
  }

  void continuedItemHtml() {
    const HelpTopic topic{1, QStringLiteral("T"), QStringLiteral("- a {2|b\n  c} d\n- e\n\nf\ng")};
    QCOMPARE(HelpTopicToHtml(topic),
             QStringLiteral("<h2>T</h2>\n<ul>\n<li>a <a href=\"topic:2\">b c</a> d</li>\n"
                            "<li>e</li>\n</ul>\n<p>f g</p>\n"));
  }

  // Every topic of our help file reads as its author wrote it: whole items and
  // whole paragraphs, in the numbers below, and no line that was meant to go
  // on with an item left standing as a paragraph.
  void ourTopicsHaveTheirShape() {
    const HelpFile file = ParseHelpFile(ReadOurHelpFile());
    QCOMPARE(file.topics.size(), qsizetype(std::size(kOurTopics)));
    for (const TopicShape& shape : kOurTopics) {
      const HelpTopic* topic = file.Find(shape.number);
      QVERIFY2(topic != nullptr, qPrintable(QString::number(shape.number)));
      const QString name = QStringLiteral("topic %1").arg(shape.number);
      int paragraphs = 0;
      int items = 0;
      for (const HelpBlock& block : HelpTopicBlocks(*topic)) {
        const bool item = block.kind == HelpBlock::Kind::Item;
        (item ? items : paragraphs)++;
        QVERIFY2(StartsLikeASentence(block.text),
                 qPrintable(name + QStringLiteral(": ") + block.text));
        QVERIFY2(!block.text.contains(QStringLiteral("  ")),
                 qPrintable(name + QStringLiteral(": ") + block.text));
      }
      QCOMPARE(std::pair(name, paragraphs), std::pair(name, shape.paragraphs));
      QCOMPARE(std::pair(name, items), std::pair(name, shape.items));

      // In the file: a line right below an item is an item or indented.
      bool inItem = false;
      for (const QString& line : topic->body.split(QLatin1Char('\n'))) {
        const bool bullet = line.startsWith(QStringLiteral("- "));
        if (inItem && !line.trimmed().isEmpty() && !bullet)
          QVERIFY2(line.front().isSpace(), qPrintable(name + QStringLiteral(": ") + line));
        inItem = bullet || (inItem && !line.trimmed().isEmpty());
      }
    }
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

  // What the topics say of the program, as read against it (the window's
  // tests check the behaviour each of these describes), and what they said
  // before that was not so.
  void ourTopicsSayWhatIsSo_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("said");
    const struct {
      int topic;
      const char* text;
      bool said;
    } rows[] = {
        {1, "so hat er dabei angehalten", true},
        {2, "Auf einen Klick ohne Bewegung antwortet der Warnton.", true},
        {2, "wird immer zur Dame", true},
        {2,
         "Nach einem Matt, einem Patt oder dreimal derselben Stellung kehrt jede Figur "
         "auf ihr Feld zurück",
         true},
        {3, "dabei ist ein Klickgeräusch zu hören", true},
        {3, "ein Klick bestätigt", false},
        {4,
         "Ebenso hält er an, wenn Sie die Hilfe öffnen, in die Zugliste klicken oder "
         "einen Zug zurücknehmen.",
         true},
        {4,
         "Steht der Computer so auf seinem eigenen Zug still, dürfen Sie seine Figur "
         "für ihn ziehen; danach ist die andere Seite am Zug.",
         true},
        {4, "stellen Sie seine Seite auf \"Mensch\" und wieder auf \"Computer\"", true},
        {4, "weiter, sobald Sie gezogen", false},
        {6,
         "Sie dürfen auch selbst einen Zug für die Seite am Zug machen; danach spielt "
         "der Computer wieder für beide Seiten weiter.",
         true},
        {6, "sich eine Stellung zum dritten Mal wiederholt", false},
        {7, "nimmt den Halbzug zurück, der zur Stellung auf dem Brett geführt hat", true},
        {7, "dürfen Sie auch seine Figur für ihn ziehen", true},
        {8, "Ein Klick in die Liste hält den Computer an", true},
        {9, "Matt: die Seite am Zug steht im Schach und hat keinen erlaubten Zug.", true},
        {9,
         "hat jede Seite neben ihrem König nichts oder nur einen Läufer, einen "
         "Springer oder zwei Springer",
         true},
        {9,
         "Beide Seiten dürfen trotzdem weiterziehen, der Computer ebenso wie Sie; nach "
         "jedem weiteren Zug kommen Meldung und Ton wieder",
         true},
        {9, "Der mattgesetzte König hat keinen Zug mehr", false},
        {9, "Wer will, darf trotzdem weiterziehen", false},
        {9, "unmöglich", false},
        {10, "Ein Warnton meldet einen verbotenen oder abgebrochenen Zug und ein Schach.", true},
        {10, "Ein Klick ertönt", false},
        {10, "ein gewöhnlicher Zug ohne Schlagen und ohne Schach bleibt still", true},
        {10, "Jede Aktion wird von einem kurzen Ton begleitet", false},
        {11,
         "über den Schließknopf des Fensters oder mit der Taste, mit der Ihre "
         "Arbeitsumgebung Fenster schließt",
         true},
        {11, "Alt+F4", false},
    };
    for (const auto& row : rows) {
      QTest::addRow("topic %d: %s%.40s", row.topic, row.said ? "" : "not ", row.text)
          << row.topic << QString::fromUtf8(row.text) << row.said;
    }
  }
  void ourTopicsSayWhatIsSo() {
    QFETCH(int, topic);
    QFETCH(QString, text);
    QFETCH(bool, said);
    const HelpFile file = ParseHelpFile(ReadOurHelpFile());
    const HelpTopic* found = file.Find(topic);
    QVERIFY(found != nullptr);
    const QString readable = ReadableText(*found);
    QVERIFY2(readable.contains(text) == said, qPrintable(readable));
  }

  // The captions stand in quotes as the window writes them ("Weiss"); the
  // help's own words write the colour as the rest of its German does.
  void ourProseWritesWeissWithSharpS() {
    const HelpFile file = ParseHelpFile(ReadOurHelpFile());
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    static const QRegularExpression weiss(QStringLiteral("\\bWeiss"));
    int sharp = 0;
    for (const HelpTopic& topic : file.topics) {
      const QString prose = ReadableText(topic).remove(quoted);
      QVERIFY2(!prose.contains(weiss),
               qPrintable(QStringLiteral("topic %1: %2").arg(topic.number).arg(prose)));
      sharp += int(prose.count(QStringLiteral("Weiß")));
    }
    QVERIFY(sharp >= 3);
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

  // What the window shows of each topic: the items as the entries of one
  // list, each whole, and no paragraph that starts mid-sentence.
  void viewerShowsWholeItems() {
    QVERIFY(QFile::copy(QStringLiteral(ZARBEL_TEST_HELP_FILE), QStringLiteral("game.HLP")));
    HelpViewer viewer;
    viewer.ShowHelp(QStringLiteral("game.HLP"), 1);
    auto* browser = viewer.findChild<QTextBrowser*>();
    for (const TopicShape& shape : kOurTopics) {
      emit browser->anchorClicked(QUrl(QStringLiteral("topic:%1").arg(shape.number)));
      QCOMPARE(viewer.CurrentTopic(), shape.number);
      const QString name = QStringLiteral("topic %1").arg(shape.number);
      QStringList items;
      QStringList paragraphs;
      for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty()) continue;
        (block.textList() != nullptr ? items : paragraphs) << block.text();
      }
      // The first block is the topic's title.
      QCOMPARE(std::pair(name, paragraphs.size()),
               std::pair(name, qsizetype(shape.paragraphs + 1)));
      QCOMPARE(std::pair(name, items.size()), std::pair(name, qsizetype(shape.items)));
      for (const QString& text : std::as_const(paragraphs))
        QVERIFY2(StartsLikeASentence(text), qPrintable(name + QStringLiteral(": ") + text));
      for (const QString& text : std::as_const(items))
        QVERIFY2(StartsLikeASentence(text), qPrintable(name + QStringLiteral(": ") + text));
      if (shape.number == 2) {
        // The item the old reader cut in two, whole in one entry.
        QVERIFY2(items.contains(QStringLiteral(
                     "Solange Sie die Figur über ein erlaubtes Feld bewegen, zeigt der "
                     "Mauszeiger das Ziehen an; über einem verbotenen Feld erscheint ein "
                     "Verbotszeichen.")),
                 qPrintable(items.join(QLatin1Char('|'))));
      }
    }
  }

  void placeBeside_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 1024, 768);
    const QSize help(680, 440);
    QTest::newRow("right of it") << QRect(100, 100, 532, 395) << QSize(300, 400) << screen
                                 << QRect(640, 100, 300, 400);
    QTest::newRow("just fits on the right")
        << QRect(0, 0, 336, 395) << help << screen << QRect(344, 0, 680, 440);
    QTest::newRow("left of it") << QRect(480, 50, 532, 395) << QSize(300, 400) << screen
                                << QRect(172, 50, 300, 400);
    QTest::newRow("over it") << QRect(246, 186, 532, 395) << help << screen
                             << QRect(246, 186, 680, 440);
    QTest::newRow("over it, pushed back onto the screen")
        << QRect(600, 400, 532, 395) << help << screen << QRect(344, 328, 680, 440);
    QTest::newRow("owner above the top")
        << QRect(100, -50, 532, 395) << QSize(300, 400) << screen << QRect(640, 0, 300, 400);
    QTest::newRow("larger than the screen")
        << QRect(100, 100, 532, 395) << QSize(2000, 1000) << screen << QRect(0, 0, 1024, 768);
    QTest::newRow("second screen") << QRect(1024, 0, 532, 395) << help << QRect(1024, 0, 1280, 1024)
                                   << QRect(1564, 0, 680, 440);
    QTest::newRow("second screen, no room beside")
        << QRect(1100, 700, 532, 395) << help << QRect(1024, 0, 1280, 1024)
        << QRect(1100, 584, 680, 440);
  }
  void placeBeside() {
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(QRect, room);
    QFETCH(QRect, placed);
    QCOMPARE(PlaceBeside(owner, size, room, 8), placed);
  }

  void widthBeside_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<int>("width");
    const QRect screen(0, 0, 1600, 1000);
    // The main window with an X11 frame, centred on the screen.
    const QRect centred(533, 282, 534, 416);
    QTest::newRow("fits on the right") << QRect(0, 0, 534, 416) << 686 << screen << 686;
    QTest::newRow("fits on the left") << QRect(1000, 0, 534, 416) << 686 << screen << 686;
    QTest::newRow("centred: the right strip") << centred << 686 << screen << 525;
    QTest::newRow("right strip too narrow, left one wide enough")
        << QRect(600, 282, 534, 416) << 686 << screen << 592;
    QTest::newRow("both wide enough: the right one, though narrower")
        << QRect(560, 282, 534, 416) << 686 << screen << 498;
    QTest::newRow("strips narrower than the least")
        << QRect(246, 186, 532, 395) << 686 << QRect(0, 0, 1024, 768) << 686;
    QTest::newRow("just the least") << QRect(0, 0, 1102, 416) << 686 << screen << 490;
    QTest::newRow("second screen")
        << QRect(1800, 0, 534, 416) << 686 << QRect(1600, 0, 1280, 1024) << 538;
    QTest::newRow("no room given") << centred << 686 << QRect() << 686;
  }
  void widthBeside() {
    QFETCH(QRect, owner);
    QFETCH(int, wanted);
    QFETCH(QRect, room);
    QFETCH(int, width);
    QCOMPARE(WidthBeside(owner, wanted, 490, room, 8), width);
    // The width given fits beside the owner wherever it differs from the one wanted.
    if (width != wanted) {
      const QRect placed = PlaceBeside(owner, QSize(width, 400), room, 8);
      QVERIFY(!placed.intersects(owner));
      QCOMPARE(placed.width(), width);
    }
  }

  // Where the screen leaves a strip beside the owner narrower than the help
  // but wide enough for its list and a column of text, the help takes the strip.
  void viewerNarrowsIntoTheStripBeside() {
    QWidget owner;
    owner.setFixedSize(300, 300);
    const QRect room = owner.screen()->availableGeometry();
    owner.move(room.topLeft());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto* viewer = new HelpViewer(&owner);
    viewer->ShowHelp(QStringLiteral("game.HLP"), 1);
    const QRect placed = viewer->frameGeometry();
    QCOMPARE(placed.left(), owner.frameGeometry().right() + 1 + 8);
    QCOMPARE(placed.right(), room.right());
    QCOMPARE(placed.top(), owner.frameGeometry().top());
    QVERIFY(placed.width() < 680);
    QVERIFY(viewer->width() >= viewer->minimumSizeHint().width());
  }

  // Closed and opened again, the help comes back where the person put it;
  // left where it was opened, it opens beside the owner again, wherever that
  // is now. The size the person gave it stays too.
  void viewerReopensWhereThePersonPutIt() {
    QWidget owner;
    owner.setFixedSize(300, 300);
    const QRect room = owner.screen()->availableGeometry();
    owner.move(room.topLeft());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto* viewer = new HelpViewer(&owner);
    viewer->ShowHelp(QStringLiteral("game.HLP"), 1);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QRect first = viewer->geometry();

    // Not moved: beside the owner's new place.
    viewer->close();
    owner.move(room.topLeft() + QPoint(0, 100));
    viewer->ShowHelp(QStringLiteral("game.HLP"), 1);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(viewer->geometry(), first.translated(0, 100));

    // Moved and made smaller by the person: there, of that size, even after
    // the owner moved.
    const QRect put(room.left() + 20, room.top() + 30, 500, 300);
    viewer->setGeometry(put);
    QCOMPARE(viewer->geometry(), put);
    viewer->close();
    QVERIFY(!viewer->isVisible());
    owner.move(room.topLeft());
    viewer->ShowHelp(QStringLiteral("game.HLP"), 1);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->geometry(), put);

    // Shown again while it is open, it stays where it is.
    viewer->move(viewer->pos() + QPoint(5, 5));
    viewer->ShowHelp(QStringLiteral("game.HLP"), 1);
    QCOMPARE(viewer->geometry(), put.translated(5, 5));
  }

  // Without a window manager (the offscreen platform has none) the viewer
  // places itself beside its parent, here over it: the screen is too narrow
  // for either side.
  void viewerOpensBesideItsParentOnTheScreen() {
    QWidget owner;
    owner.setFixedSize(532, 395);
    const QRect room = owner.screen()->availableGeometry();
    owner.move(room.left() + (room.width() - 532) / 2, room.top() + 40);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto* viewer = new HelpViewer(&owner);
    viewer->ShowHelp(QStringLiteral("game.HLP"), 1);
    QVERIFY(viewer->isVisible());
    const QRect placed = viewer->frameGeometry();
    QVERIFY2(room.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(placed.x())
                                                   .arg(placed.y())
                                                   .arg(placed.width())
                                                   .arg(placed.height())));
    QVERIFY(placed.intersects(owner.frameGeometry()));
    QCOMPARE(placed.top(), owner.frameGeometry().top());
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
