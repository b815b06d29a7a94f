#include "chess_brd_plugin.h"

#include <QPainter>
#include <QPixmap>

#include <zarbelschach/chess_brd.h>

namespace zarbel {

ChessBrdDesignerPlugin::ChessBrdDesignerPlugin(QObject* parent) : QObject(parent) {}

QString ChessBrdDesignerPlugin::name() const {
  return QStringLiteral("zarbel::TChessBrd");
}

QString ChessBrdDesignerPlugin::group() const {
  return QStringLiteral("Zarbel Schach");
}

QString ChessBrdDesignerPlugin::toolTip() const {
  return QStringLiteral("Schachbrett mit Spielregeln und Computergegner");
}

QString ChessBrdDesignerPlugin::whatsThis() const {
  return QStringLiteral(
      "Ein Schachbrett, das eine ganze Partie enthält: Stellung, Regeln, Zugliste, "
      "Ziehen mit der Maus und einen Computergegner.");
}

QString ChessBrdDesignerPlugin::includeFile() const {
  return QStringLiteral("zarbelschach/chess_brd.h");
}

// A small board of four squares.
QIcon ChessBrdDesignerPlugin::icon() const {
  QPixmap picture(32, 32);
  picture.fill(QColor(128, 128, 128));
  QPainter painter(&picture);
  painter.fillRect(0, 0, 16, 16, QColor(192, 192, 192));
  painter.fillRect(16, 16, 16, 16, QColor(192, 192, 192));
  return QIcon(picture);
}

bool ChessBrdDesignerPlugin::isContainer() const {
  return false;
}

// Qt Designer hands every custom widget plugin its form editor (initialize)
// before it asks for a widget; a form loader in a running program (QUiLoader,
// QFormBuilder) only asks for widgets. So boards made after initialize are
// being edited on a form, and any other board is a program's own, one that
// plays.
QWidget* ChessBrdDesignerPlugin::createWidget(QWidget* parent) {
  return new TChessBrd(parent, /*designMode=*/initialized_);
}

bool ChessBrdDesignerPlugin::isInitialized() const {
  return initialized_;
}

void ChessBrdDesignerPlugin::initialize(QDesignerFormEditorInterface*) {
  initialized_ = true;
}

// What a new board on a form starts with: its default size and a name in the
// style of the forms it came from.
QString ChessBrdDesignerPlugin::domXml() const {
  return QStringLiteral(
      "<ui language=\"c++\">\n"
      " <widget class=\"zarbel::TChessBrd\" name=\"ChessBrd1\">\n"
      "  <property name=\"geometry\">\n"
      "   <rect><x>0</x><y>0</y><width>368</width><height>368</height></rect>\n"
      "  </property>\n"
      " </widget>\n"
      "</ui>\n");
}

}  // namespace zarbel
