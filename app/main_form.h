#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include <zarbelschach/chess_brd.h>
#include <zarbelschach/square.h>
#include <zarbelschach/tobject.h>
#include "app/help_viewer.h"
#include "app/sound_cues.h"
#include "app/sound_player.h"
#include "toolkit/controls.h"

class QFrame;
class QLabel;
class QStatusBar;
class QToolButton;

namespace zarbel {

/// The application's title, as the desktop shows it for the program.
inline const QString kApplicationTitle = QStringLiteral("Zarbel Schach Version 1.0");
/// The main window's caption, leading blank included.
inline const QString kFormCaption =
    QStringLiteral(" Zarbel Schach - nur 5.- DM - tolle CD-ROM's im Angebot - siehe Hilfe !");
/// The status bar's usual text: at start, after every legal move and new game.
inline const QString kTitleLine =
    QStringLiteral("Zarbel Schach Version 1.0 - Schach gegen den Computer");
inline const QString kCheckText = QStringLiteral("Warnung, der König wird bedroht - SCHACH !");
inline const QString kMateText = QStringLiteral("Das Spiel ist zu Ende - SCHACH MATT !");
/// The texts of the other ends of a game.
inline const QString kStaleMateText = QStringLiteral("Das Spiel ist zu Ende - PATT !");
inline const QString kRepetitionText =
    QStringLiteral("Das Spiel ist zu Ende - dreimal dieselbe Stellung, REMIS !");
inline const QString kNoMatingMaterialText =
    QStringLiteral("Das Spiel ist zu Ende - zu wenig Material, REMIS !");

/// The ends of a game the status bar tells of, the weightier last: when one
/// move ends the game in more than one way, the status bar names the weightiest
/// (a mate that leaves too little material is a mate).
enum class GameEnd : std::uint8_t { None, NoMatingMaterial, Repetition, StaleMate, Mate };

/// The position a line of the move list stands for: the one right after the
/// half-move of line `line` (counted from 0), as a move number and the side to
/// move. Line -1 (no line selected) gives the start, (1, White).
struct ListLinePosition {
  int moveNumber;
  bool whiteToMove;
};
constexpr ListLinePosition PositionAfterLine(int line) {
  // line + 1 half-moves have been played: an even count leaves White to move.
  const int played = line + 1;
  return {played / 2 + 1, played % 2 == 0};
}

/// The main window: the board on the left, the control panel on the right, the
/// status bar at the bottom. It keeps no game state of its own; its handlers
/// turn clicks into board operations and the board's events into sound cues,
/// status texts and a rebuilt move list. The controls are public, as the
/// handlers' names refer to them, so that tests can drive them.
class TForm1 : public QWidget {
 public:
  /// Creates the window with its board (which starts the engine thread) and
  /// applies all settings; no handler runs while it does. `player` receives
  /// every cue; it is not owned and must outlive the window. Without one the
  /// window plays through its own, MakeProgramSoundPlayer(). The player is
  /// asked to Prepare() a moment after the window's first frame.
  explicit TForm1(SoundPlayer* player = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  TChessBrd* ChessBrd1;
  QFrame* Panel1;
  TRadioGroup* RadioGroup1;
  TRadioGroup* RadioGroup2;
  TListBox* ListBox1;
  QLabel* Label1;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  TBitBtn* BitBtn1;
  TBitBtn* BitBtn2;
  TSpinEdit* SpinEdit1;
  QStatusBar* StatusBar1;

  // Handlers; they ignore their arguments.
  void RadioGroup1Click(TObject* Sender);
  void RadioGroup2Click(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpinEdit1Change(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void ChessBrd1LegalMove(TObject* Sender, Square oldSq, Square newSq);
  void ChessBrd1IllegalMove(TObject* Sender, Square square);
  void Capture(TObject* Sender, Square oldSq, Square newSq, char CapturedPiece);
  void ChessBrd1Schach(TObject* Sender, Square oldSq, Square newSq);
  void ChessBrd1Mate(TObject* Sender, Square oldSq, Square newSq);
  void ChessBrd1StaleMate(TObject* Sender, Square oldSq, Square newSq);
  void ChessBrd1ThreefoldPosition(TObject* Sender);
  void ChessBrd1NoMatingMaterial(TObject* Sender);
  /// Shows the title line, refills the move list from the board (no line
  /// selected, the first line at the top) and plays "credits" while the
  /// engine thinks.
  void UpdateListBox();

  /// Starts the cue `name` and then waits `wait` milliseconds with Delay.
  void Wave(const QString& name, std::int32_t wait);
  void Wave(Cue cue, std::int32_t wait);
  /// Waits `wait` milliseconds while every event is handled (handlers may run
  /// inside); 0 or less returns at once without handling any.
  void Delay(std::int32_t wait);

  /// The text of the status bar's panel.
  QString StatusText() const;
  /// The end of the game the status bar tells of; None while it shows the
  /// title line or the check text.
  GameEnd ShownGameEnd() const { return shownEnd_; }
  /// The help window, once "&Hilfe anzeigen" has opened it; else nullptr.
  HelpViewer* HelpWindow() const { return help_; }
  /// Gives the board the frame's marble and the piece set drawn for a screen
  /// of `ratio` device pixels per logical pixel (twice the size above 1),
  /// unless it has those already. Runs whenever the window reaches a screen.
  void UsePicturesFor(qreal ratio);

 protected:
  /// Enter and Return that no control took click the default button.
  void keyPressEvent(QKeyEvent* event) override;
  /// Closing the window ends the program's event loop, with every wait
  /// running inside it, at once.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateBoard();
  void ApplyBoardSettings();
  void CreatePanel();
  void CreateStatusBar();
  void SetKeyboardOrder();
  void ConnectHandlers();
  void SetStatus(const QString& text);
  /// Tells of `end` with its text and cue, unless the status bar already
  /// tells of an end at least as weighty.
  void ShowGameEnd(GameEnd end);

  std::unique_ptr<SoundPlayer> ownPlayer_;
  SoundPlayer* player_;
  QLabel* statusPanel_ = nullptr;
  HelpViewer* help_ = nullptr;
  GameEnd shownEnd_ = GameEnd::None;
};

/// The application's main window, set by main() for the program's life.
extern TForm1* Form1;

}  // namespace zarbel
