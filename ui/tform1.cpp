// SPDX-License-Identifier: MIT
#include "ui/tform1.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "calendar/jebeem.h"
#include "frontend/befehle.h"
#include "frontend/fensterplan.h"
#include "ui/ansage.h"
#include "ui/fehlerbox.h"
#include "ui/programmstart.h"
#include "ui/zugang/zugaenglichkeit.h"
#include "ui_tform1.h"

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TForm1>()),
      einstellungen([] { return Datumseinstellungen::von(); }) {
  zugaenglichkeit_einrichten();
  ui->setupUi(this);
  // Message boxes opened over the window take its icon too.
  setWindowIcon(programmsymbol());
  groessen_anpassen();
  auswahl_einrichten();
  befehle_verbinden();
  menue_mit_f10_oeffnen();
  FormCreate();
}

void TForm1::groessen_anpassen() {
  // Labels take the width of their text, keeping their place.
  for (QLabel* beschriftung : {ui->Label1, ui->Label2}) {
    beschriftung->resize(
        std::max(beschriftung->width(), beschriftung->sizeHint().width()),
        beschriftung->height());
  }

  // The client area below the menu as described; controls keep their
  // place.
  resize(fensterplan::client_breite,
         fensterplan::client_hoehe + ui->MainMenu1->sizeHint().height());
}

void TForm1::auswahl_einrichten() {
  // The pickers' ranges come with the commands that read them.
  for (const std::string& tag : jebeem::tagesliste()) {
    ui->cmb_tag->addItem(QString::fromStdString(tag));
  }
  ui->spe_jahr->setRange(jebeem::fenster_jahre.minimum,
                         jebeem::fenster_jahre.maximum);
  ui->spe_jahr->setValue(jebeem::tiejahr);

  // The calendar speaks German (tform1.ui) but starts the week on the
  // user's own first day.
  ui->kal_kalender->setFirstDayOfWeek(QLocale::system().firstDayOfWeek());
}

void TForm1::befehle_verbinden() {
  connect(ui->Button1, &QPushButton::clicked, this,
          &TForm1::ausfuehren<&TForm1::Button1Click>);
  connect(ui->Button2, &QPushButton::clicked, this,
          &TForm1::ausfuehren<&TForm1::Button2Click>);
  connect(ui->About1, &QAction::triggered, this,
          &TForm1::ausfuehren<&TForm1::About1Click>);
  connect(ui->Beenden1, &QAction::triggered, this,
          &TForm1::ausfuehren<&TForm1::Beenden1Click>);
}

// F10 opens the menu, as in other programs; Alt alone does, too. Escape
// then closes it and leaves the menu bar, back to where the focus was
// (Qt would keep the menu bar in keyboard mode, as if Alt had opened it).
void TForm1::menue_mit_f10_oeffnen() {
  connect(
      new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, [this] {
        QMenuBar* leiste = ui->MainMenu1;
        leiste->setActiveAction(ui->Info1->menuAction());
        connect(
            ui->Info1, &QMenu::aboutToHide, leiste,
            [leiste] {
              QTimer::singleShot(0, leiste, [leiste] {
                QAction* aktiv = leiste->activeAction();
                if (!aktiv || (aktiv->menu() && aktiv->menu()->isVisible())) {
                  return;
                }
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape,
                                 Qt::NoModifier);
                QCoreApplication::sendEvent(leiste, &escape);
              });
            },
            Qt::SingleShotConnection);
      });
}

TForm1::~TForm1() = default;

void TForm1::setzeEinstellungsquelle(Einstellungsquelle quelle) {
  einstellungen = std::move(quelle);
}

QPoint mittig(QSize rahmen, const QRect& bereich) {
  QRect r({}, rahmen);
  r.moveCenter(bereich.center());
  return {std::max(r.left(), bereich.left()), std::max(r.top(), bereich.top())};
}

void TForm1::zentrieren() {
  const QScreen* bildschirm = screen();
  if (!bildschirm) return;
  move(mittig(frameGeometry().size(), bildschirm->availableGeometry()));
}

template <void (TForm1::*befehl)()>
void TForm1::ausfuehren() {
  try {
    (this->*befehl)();
  } catch (const std::exception& fehler) {
    zeige_fehler(this, fehler);
  }
}

void TForm1::FormCreate() { MonatsnamenFuellen(); }

void TForm1::MonatsnamenFuellen() {
  monatsnamen.clear();
  for (const std::string_view name : jebeem::monatsnamen) {
    monatsnamen.append(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  }
  ui->cmb_monat1->clear();
  ui->cmb_monat2->clear();
  for (int i = 0; i < monatsnamen.size(); ++i) {
    ui->cmb_monat1->addItem(monatsnamen[i]);
    ui->cmb_monat2->addItem(
        QString::fromStdString(jebeem::kleingeschrieben(i)));
  }
  ui->cmb_monat1->setCurrentIndex(-1);
  ui->cmb_monat2->setCurrentIndex(-1);
}

namespace {

// Runs `befehl`; when it fails for its own input, rather than for the tie
// day under the user's settings, `ergebnis` is emptied first, so that no
// earlier answer stands beside the new question.
template <typename Befehl>
auto ohne_alte_antwort(QLineEdit* ergebnis, Befehl&& befehl) {
  try {
    return befehl();
  } catch (const jebeem::Tiefehler&) {
    throw;
  } catch (const std::exception&) {
    ergebnis->clear();
    throw;
  }
}

}  // namespace

void TForm1::Button1Click() {
  // Settings that cannot read the tie day stop the command before it
  // takes a typed day or changes anything else.
  const jebeem::Datumsform form = einstellungen().form();
  jebeem::tietag(form);
  const jebeem::Vorwaerts v = ohne_alte_antwort(ui->inp_Jbeem, [&] {
    return jebeem::vorwaerts(als_serial(ui->kal_kalender->zu_rechnender_tag()),
                             form, jebeem::fenster_jahre);
  });
  ui->inp_Jbeem->setText(QString::fromStdString(v.ergebnis.text));
  ui->cmb_tag->setCurrentIndex(v.picker.tag_position);
  ui->cmb_monat1->setCurrentIndex(v.picker.monat1);
  ui->cmb_monat2->setCurrentIndex(v.picker.monat2);
  ui->spe_jahr->setValue(v.picker.jahr);
  ui->inp_undwiederzurueck->clear();
  // Screen readers say the result; the focus stays on the button.
  ansagen(ui->Button1, ui->inp_Jbeem->text());
}

void TForm1::Button2Click() {
  const Datumseinstellungen aktuell = einstellungen();
  const jebeem::Rueckwaerts r =
      ohne_alte_antwort(ui->inp_undwiederzurueck, [&] {
        return jebeem::rueckwaerts(
            {ui->cmb_tag->currentText().toStdString(),
             ui->cmb_monat1->currentIndex(), ui->cmb_monat2->currentIndex(),
             ui->spe_jahr->text().toStdString()},
            aktuell.form(), jebeem::fenster_jahre);
      });
  ui->inp_undwiederzurueck->setText(kurzdatum(r.tag, aktuell));
  ansagen(ui->Button2, ui->inp_undwiederzurueck->text());
}

void TForm1::About1Click() {
  const auto text = [](std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
  };
  QMessageBox::information(this, text(fensterplan::info_titel),
                           text(fensterplan::abspann));
}

void TForm1::Beenden1Click() { close(); }
