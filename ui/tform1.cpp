// SPDX-License-Identifier: MIT
#include "tform1.h"

#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "fehlerbox.h"
#include "jebeem.h"
#include "programmstart.h"
#include "ui_tform1.h"

namespace {

// The Gregorian side of the tie, read under the user's settings each time.
const QString tiedatum_text = QStringLiteral("17.12.2270");

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TForm1>()),
      einstellungen([] { return Datumseinstellungen::von(); }) {
  ui->setupUi(this);
  // Message boxes opened over the window take its icon too.
  setWindowIcon(programmsymbol());

  // Labels take the width of their text, keeping their place.
  for (QLabel* beschriftung : {ui->Label1, ui->Label2}) {
    beschriftung->resize(
        std::max(beschriftung->width(), beschriftung->sizeHint().width()),
        beschriftung->height());
  }

  // The client area below the menu is 465 x 387; controls keep their place.
  resize(465, 387 + ui->MainMenu1->sizeHint().height());

  // The calendar speaks German (tform1.ui) but starts the week on the
  // user's own first day.
  ui->kal_kalender->setFirstDayOfWeek(QLocale::system().firstDayOfWeek());

  connect(ui->Button1, &QPushButton::clicked, this,
          &TForm1::ausfuehren<&TForm1::Button1Click>);
  connect(ui->Button2, &QPushButton::clicked, this,
          &TForm1::ausfuehren<&TForm1::Button2Click>);
  connect(ui->About1, &QAction::triggered, this,
          &TForm1::ausfuehren<&TForm1::About1Click>);
  connect(ui->Beenden1, &QAction::triggered, this,
          &TForm1::ausfuehren<&TForm1::Beenden1Click>);

  FormCreate();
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

void TForm1::Button1Click() {
  const jebeem::TDate e = datum_lesen(tiedatum_text, einstellungen());
  const jebeem::TDate s = als_serial(ui->kal_kalender->selectedDate());
  const jebeem::Ergebnis ergebnis = jebeem::nach_jebeem(s, e);

  ui->inp_Jbeem->setText(QString::fromStdString(ergebnis.text));
  ui->cmb_tag->setCurrentIndex(ergebnis.datum.tag - 1);
  ui->cmb_monat1->setCurrentIndex(ergebnis.datum.monat1);
  ui->cmb_monat2->setCurrentIndex(ergebnis.datum.monat2);
  ui->spe_jahr->setValue(ergebnis.datum.jahr);
  ui->inp_undwiederzurueck->clear();
}

void TForm1::Button2Click() {
  jebeem::JebeemDatum d;
  d.monat1 = ui->cmb_monat1->currentIndex();
  d.monat2 = ui->cmb_monat2->currentIndex();
  if (d.monat1 < 0 || d.monat2 < 0) {
    throw jebeem::Fehler(
        "Bitte beide Teile des Monatsnamens auswählen, den ersten und den "
        "zweiten");
  }
  d.tag = ui->cmb_tag->currentText().toInt();
  const Datumseinstellungen aktuell = einstellungen();
  const jebeem::TDate e = datum_lesen(tiedatum_text, aktuell);
  d.jahr = ui->spe_jahr->wert();
  const jebeem::TDate s = jebeem::nach_gregorianisch(d, e);
  ui->inp_undwiederzurueck->setText(kurzdatum(s, aktuell));
}

void TForm1::About1Click() {
  QMessageBox::information(
      this, QStringLiteral("Informationen"),
      QStringLiteral("Programm von Pellworth, basierend auf Daten und "
                     "Informationen von Garnivek"));
}

void TForm1::Beenden1Click() { close(); }
