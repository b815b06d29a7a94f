// The main window's handlers. Each runs its steps in a fixed order; a Wave with
// a wait lets other events (a second click, the engine's move) run in between,
// and no handler guards against that: the board keeps itself consistent.

#include <QLabel>
#include <QStringList>

#include "app/help_viewer.h"
#include "app/main_form.h"
#include "app/sound_cues.h"
#include "app/sound_player.h"
#include "board/chess_brd.h"

using namespace zarbel;

TForm1* Form1 = nullptr;

void TForm1::RadioGroup1Click(TObject*) {
  ChessBrd1->StopThinking();
  Wave(QStringLiteral("Click001"), 300);
  // The board's setter resumes the engine itself.
  ChessBrd1->SetComputerPlaysWhite(RadioGroup1->ItemIndex() != 0);
}

void TForm1::RadioGroup2Click(TObject*) {
  ChessBrd1->StopThinking();
  Wave(QStringLiteral("Click001"), 300);
  ChessBrd1->SetComputerPlaysBlack(RadioGroup2->ItemIndex() != 0);
}

void TForm1::BitBtn1Click(TObject*) {
  ChessBrd1->StopThinking();
  // Each change of selection runs the group's handler right here.
  RadioGroup1->SetItemIndex(0);
  RadioGroup2->SetItemIndex(1);
  ChessBrd1->SetComputerPlaysWhite(false);
  ChessBrd1->SetComputerPlaysBlack(true);
  Wave(QStringLiteral("hotclik"), 300);
  ChessBrd1->NewGame();  // stops the engine again: White, a person, moves first
  UpdateListBox();
  Wave(QStringLiteral("Click006"), 0);
  SetStatus(kTitleLine);
}

void TForm1::BitBtn2Click(TObject*) {
  ChessBrd1->StopThinking();
  Wave(QStringLiteral("hotclik"), 300);
  if (help_ == nullptr) help_ = new HelpViewer(this);
  help_->ShowHelp(QStringLiteral("game.HLP"), 1);
}

void TForm1::SpeedButton1Click(TObject*) {
  // The engine is deliberately not stopped: it may finish its move during the wait.
  Wave(QStringLiteral("camera1"), 1200);
  RadioGroup1->SetItemIndex(1);
  RadioGroup2->SetItemIndex(1);
  ChessBrd1->SetComputerPlaysWhite(true);
  ChessBrd1->SetComputerPlaysBlack(true);
  ChessBrd1->ResumeThinking();
}

void TForm1::SpeedButton2Click(TObject*) {
  Wave(QStringLiteral("next"), 300);
  ChessBrd1->TakeBackMove();  // refused at the start; the cue has sounded anyway
}

void TForm1::SpeedButton3Click(TObject*) {
  // The groups keep reading "Computer": the game stands still until a group
  // or "Autoplay starten" lets the engine run again.
  ChessBrd1->StopThinking();
  Wave(QStringLiteral("hotclik"), 0);
}

void TForm1::SpinEdit1Change(TObject*) {
  ChessBrd1->StopThinking();
  Wave(QStringLiteral("hotclik"), 300);
  ChessBrd1->SetSearchDepth(SpinEdit1->value());
}

void TForm1::ListBox1Click(TObject*) {
  ChessBrd1->StopThinking();
  Wave(QStringLiteral("hotclik"), 0);
  const int line = ListBox1->selectedItems().isEmpty() ? -1 : ListBox1->currentRow();
  const ListLinePosition target = PositionAfterLine(line);
  ChessBrd1->GoToMove(target.moveNumber, target.whiteToMove);
}

void TForm1::ChessBrd1LegalMove(TObject*, Square, Square) {
  UpdateListBox();
}

void TForm1::ChessBrd1IllegalMove(TObject*, Square) {
  Wave(QStringLiteral("error"), 0);
}

void TForm1::Capture(TObject*, Square, Square, char) {
  Wave(QStringLiteral("laser"), 0);
}

void TForm1::ChessBrd1Schach(TObject*, Square, Square) {
  SetStatus(kCheckText);
  Wave(QStringLiteral("error"), 0);
}

void TForm1::ChessBrd1Mate(TObject*, Square, Square) {
  Wave(QStringLiteral("tot"), 0);
  SetStatus(kMateText);
}

void TForm1::UpdateListBox() {
  SetStatus(kTitleLine);
  QStringList lines;
  ChessBrd1->GetMoveList(lines);
  ListBox1->SetLines(lines);
  if (ChessBrd1->Thinking()) Wave(QStringLiteral("credits"), 0);
}

void TForm1::Wave(const QString& name, std::int32_t wait) {
  player_->Play(CueFileName(name));
  Delay(wait);
}

void TForm1::Delay(std::int32_t wait) {
  ResponsiveDelay(wait);
}

QString TForm1::StatusText() const {
  return statusPanel_->text();
}

void TForm1::SetStatus(const QString& text) {
  statusPanel_->setText(text);
}
