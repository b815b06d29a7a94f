// The main window's handlers. Each runs its steps in a fixed order; a Wave with
// a wait lets other events (a second click, the engine's move) run in between,
// and no handler guards against that: the board keeps itself consistent.

#include <QLabel>
#include <QStringList>

#include "app/help_viewer.h"
#include "app/main_form.h"
#include "app/sound_cues.h"
#include "app/sound_player.h"
#include <zarbelschach/chess_brd.h>

namespace zarbel {

TForm1* Form1 = nullptr;

namespace {

const QString& GameEndText(GameEnd end) {
  switch (end) {
    case GameEnd::NoMatingMaterial:
      return kNoMatingMaterialText;
    case GameEnd::Repetition:
      return kRepetitionText;
    case GameEnd::StaleMate:
      return kStaleMateText;
    case GameEnd::Mate:
      return kMateText;
    case GameEnd::None:
      break;
  }
  return kTitleLine;
}

}  // namespace

void TForm1::RadioGroup1Click(TObject*) {
  ChessBrd1->StopThinking();
  Wave(Cue::Click001, 300);
  // The board's setter resumes the engine itself.
  ChessBrd1->SetComputerPlaysWhite(RadioGroup1->ItemIndex() != 0);
}

void TForm1::RadioGroup2Click(TObject*) {
  ChessBrd1->StopThinking();
  Wave(Cue::Click001, 300);
  ChessBrd1->SetComputerPlaysBlack(RadioGroup2->ItemIndex() != 0);
}

void TForm1::BitBtn1Click(TObject*) {
  ChessBrd1->StopThinking();
  // Each change of selection runs the group's handler right here.
  RadioGroup1->SetItemIndex(0);
  RadioGroup2->SetItemIndex(1);
  ChessBrd1->SetComputerPlaysWhite(false);
  ChessBrd1->SetComputerPlaysBlack(true);
  Wave(Cue::hotclik, 300);
  ChessBrd1->NewGame();  // stops the engine again: White, a person, moves first
  UpdateListBox();
  Wave(Cue::Click006, 0);
  SetStatus(kTitleLine);
}

void TForm1::BitBtn2Click(TObject*) {
  ChessBrd1->StopThinking();
  Wave(Cue::hotclik, 300);
  if (help_ == nullptr) help_ = new HelpViewer(this);
  help_->ShowHelp(QStringLiteral("game.HLP"), 1);
}

void TForm1::SpeedButton1Click(TObject*) {
  // The engine is deliberately not stopped: it may finish its move during the wait.
  Wave(Cue::camera1, 1200);
  RadioGroup1->SetItemIndex(1);
  RadioGroup2->SetItemIndex(1);
  ChessBrd1->SetComputerPlaysWhite(true);
  ChessBrd1->SetComputerPlaysBlack(true);
  ChessBrd1->ResumeThinking();
}

void TForm1::SpeedButton2Click(TObject*) {
  Wave(Cue::next, 300);
  // Refused at the start; the cue has sounded anyway. A position taken back
  // is no longer the one that checked or ended the game.
  if (ChessBrd1->TakeBackMove()) SetStatus(kTitleLine);
}

void TForm1::SpeedButton3Click(TObject*) {
  // The groups keep reading "Computer": the game stands still until a group
  // or "Autoplay starten" lets the engine run again.
  ChessBrd1->StopThinking();
  Wave(Cue::hotclik, 0);
}

void TForm1::SpinEdit1Change(TObject*) {
  ChessBrd1->StopThinking();
  Wave(Cue::hotclik, 300);
  ChessBrd1->SetSearchDepth(SpinEdit1->value());
}

void TForm1::ListBox1Click(TObject*) {
  ChessBrd1->StopThinking();
  Wave(Cue::hotclik, 0);
  const int line = ListBox1->selectedItems().isEmpty() ? -1 : ListBox1->currentRow();
  const ListLinePosition target = PositionAfterLine(line);
  if (ChessBrd1->GoToMove(target.moveNumber, target.whiteToMove)) SetStatus(kTitleLine);
}

void TForm1::ChessBrd1LegalMove(TObject*, Square, Square) {
  UpdateListBox();
}

void TForm1::ChessBrd1IllegalMove(TObject*, Square) {
  Wave(Cue::error, 0);
}

void TForm1::Capture(TObject*, Square, Square, char) {
  Wave(Cue::laser, 0);
}

void TForm1::ChessBrd1Schach(TObject*, Square, Square) {
  SetStatus(kCheckText);
  Wave(Cue::error, 0);
}

void TForm1::ChessBrd1Mate(TObject*, Square, Square) {
  ShowGameEnd(GameEnd::Mate);
}

void TForm1::ChessBrd1StaleMate(TObject*, Square, Square) {
  ShowGameEnd(GameEnd::StaleMate);
}

void TForm1::ChessBrd1ThreefoldPosition(TObject*) {
  ShowGameEnd(GameEnd::Repetition);
}

void TForm1::ChessBrd1NoMatingMaterial(TObject*) {
  ShowGameEnd(GameEnd::NoMatingMaterial);
}

void TForm1::ShowGameEnd(GameEnd end) {
  if (end <= shownEnd_) return;
  // The cue first, as for mate: the text then stands while it sounds.
  Wave(end == GameEnd::Mate ? Cue::tot : Cue::remis, 0);
  SetStatus(GameEndText(end));
  shownEnd_ = end;
}

void TForm1::UpdateListBox() {
  SetStatus(kTitleLine);
  QStringList lines;
  ChessBrd1->GetMoveList(lines);
  ListBox1->SetLines(lines);
  if (ChessBrd1->Thinking()) Wave(Cue::credits, 0);
}

void TForm1::Wave(const QString& name, std::int32_t wait) {
  player_->Play(CueFileName(name));
  Delay(wait);
}

void TForm1::Wave(Cue cue, std::int32_t wait) {
  player_->Play(CueFileName(cue));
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
  // Every text but an end's own ends what the status bar told of an end.
  shownEnd_ = GameEnd::None;
}

}  // namespace zarbel
