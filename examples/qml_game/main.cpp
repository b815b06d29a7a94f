// Starts the QML game (Main.qml). The options serve tests and demonstrations:
//   --autoplay       the computer plays both sides from the start
//   --depth N        how many half-moves the computer looks ahead (1 to 6)
//   --slide MS       how long a move glides across the board
//   --quit-at-end    quit shortly after the game ends and print its PGN and
//                    result to standard output
//   --move-limit N   end the game after move N (result "*")
// The module ZarbelSchach is found on Qt's QML import path: where Qt's own
// modules are installed, or wherever QML_IMPORT_PATH points.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTextStream>
#include <QUrl>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("qml_game"));

  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption autoplay(QStringLiteral("autoplay"),
                                    QStringLiteral("The computer plays both sides."));
  const QCommandLineOption depth(QStringLiteral("depth"), QStringLiteral("Search depth, 1 to 6."),
                                 QStringLiteral("N"), QStringLiteral("3"));
  const QCommandLineOption slide(QStringLiteral("slide"), QStringLiteral("Glide time in ms."),
                                 QStringLiteral("MS"), QStringLiteral("250"));
  const QCommandLineOption quitAtEnd(QStringLiteral("quit-at-end"),
                                     QStringLiteral("Quit after the game; print PGN and result."));
  const QCommandLineOption moveLimit(QStringLiteral("move-limit"),
                                     QStringLiteral("End the game after move N."),
                                     QStringLiteral("N"), QStringLiteral("0"));
  parser.addOptions({autoplay, depth, slide, quitAtEnd, moveLimit});
  parser.process(app);

  // The window's own properties take the options (Main.qml declares them).
  QQmlApplicationEngine engine;
  engine.setInitialProperties({
      {QStringLiteral("autoplay"), parser.isSet(autoplay)},
      {QStringLiteral("depth"), qBound(1, parser.value(depth).toInt(), 6)},
      {QStringLiteral("slideMs"), qBound(0, parser.value(slide).toInt(), 5000)},
      {QStringLiteral("quitAtEnd"), parser.isSet(quitAtEnd)},
      {QStringLiteral("moveLimit"), qMax(0, parser.value(moveLimit).toInt())},
  });
  engine.load(QUrl(QStringLiteral("qrc:/qml_game/Main.qml")));
  if (engine.rootObjects().isEmpty()) return 1;  // Qt has said what failed.

  const int code = app.exec();
  if (parser.isSet(quitAtEnd)) {
    // The window keeps the result; the board writes the game.
    QObject* window = engine.rootObjects().constFirst();
    QObject* board = window->findChild<QObject*>(QStringLiteral("board"));
    QString pgn;
    if (board) QMetaObject::invokeMethod(board, "pgn", Q_RETURN_ARG(QString, pgn));
    QTextStream out(stdout);
    out << pgn << "\nResult: " << window->property("result").toString() << " ("
        << window->property("reason").toString() << ")\n";
  }
  return code;
}
