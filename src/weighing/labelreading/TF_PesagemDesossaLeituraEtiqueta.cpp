/*
 * Lists the labels read for one hook and refuses OK until enough of them are in. The afterPost
 * hook of qEtq resets the grid model and rewrites the three counters. A typed code is not added
 * here: it goes out through LerCodigoBarraAcumulado, and the change in the count of qEtq tells
 * whether it was taken. The dialog result doubles as the closing state: while it is mrNone,
 * closeEvent turns the close away.
 */
#include "weighing/labelreading/TF_PesagemDesossaLeituraEtiqueta.h"

#include "forms/FieldExit.h"
#include "forms/FormParts.h"
#include "forms/TF_Mensagem.h"
#include "shared/Guard.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace weighing::labelreading {

// The grid's view of the list: "Ordem" and "Código de Barras".
class LabelListModel : public QAbstractTableModel
{
public:
    LabelListModel(const LabelList &lista, QObject *parent)
        : QAbstractTableModel(parent), m_lista(lista)
    {
    }
    int rowCount(const QModelIndex &pai = {}) const override
    {
        // The table is flat: a valid parent is a cell, and cells have no children.
        return pai.isValid() ? 0 : m_lista.count();
    }
    int columnCount(const QModelIndex &pai = {}) const override { return pai.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &i, int papel) const override
    {
        // The list can change before recarrega tells the view, so a row that is no longer there
        // yields an empty value instead of an access past the end.
        if (papel != Qt::DisplayRole || !i.isValid() || i.row() >= m_lista.count())
            return {};
        const LabelRow &r = m_lista.rows().at(i.row());
        return i.column() == 0 ? QVariant(QString::number(r.ID_ETIQUETA))
                               : QVariant(r.CODBAR_ETIQUETA);
    }
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override
    {
        if (o != Qt::Horizontal || papel != Qt::DisplayRole)
            return {};
        // This class has no Q_OBJECT, so a plain tr would look in the context of the Qt base
        // class. Naming the dialog's context keeps the headings with its other texts.
        return secao == 0 ? QCoreApplication::translate(
                                "weighing::labelreading::TF_PesagemDesossaLeituraEtiqueta", "Ordem")
                          : QCoreApplication::translate(
                                "weighing::labelreading::TF_PesagemDesossaLeituraEtiqueta",
                                "Código de Barras");
    }
    // The model holds only a reference to the list and is not told which row changed, so the whole
    // view is reset. Without this call a new label would not appear in the grid.
    void recarrega()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const LabelList &m_lista;
};

namespace {

// Adds a caption and its large counter to the row and returns the counter, which the dialog keeps
// in order to rewrite it. It reads 000 until the first refresh.
QLabel *resumo(QWidget *pai, QHBoxLayout *linha, const char *nome, const QString &texto)
{
    linha->addWidget(new QLabel(texto, pai));
    auto *valor = new QLabel(QStringLiteral("000"), pai);
    valor->setObjectName(QString::fromLatin1(nome));
    QFont f = valor->font();
    f.setPointSize(16);
    f.setBold(true);
    valor->setFont(f);
    linha->addWidget(valor);
    return valor;
}

} // namespace

TF_PesagemDesossaLeituraEtiqueta::TF_PesagemDesossaLeituraEtiqueta(QWidget *parent)
    : forms::TFilter5(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaLeituraEtiqueta"));
    setWindowTitle(tr("Etiquetas Lidas"));
    setModal(false);
    // No border icons, always on top of the station.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);

    auto *principal = new QVBoxLayout(clientArea());
    Panel_Etiqueta = new QFrame(clientArea());
    Panel_Etiqueta->setObjectName(QStringLiteral("Panel_Etiqueta"));
    auto *etiqueta = new QHBoxLayout(Panel_Etiqueta);
    etiqueta->addWidget(new QLabel(tr("Etiqueta Manual"), Panel_Etiqueta));
    edtCodBarManual = new QLineEdit(Panel_Etiqueta);
    edtCodBarManual->setObjectName(QStringLiteral("edtCodBarManual"));
    edtCodBarManual->setEnabled(false);
    etiqueta->addWidget(edtCodBarManual);
    cbCodBarManual = new QCheckBox(tr("F12 - Manual "), Panel_Etiqueta);
    cbCodBarManual->setObjectName(QStringLiteral("cbCodBarManual"));
    etiqueta->addWidget(cbCodBarManual);
    principal->addWidget(Panel_Etiqueta);

    grdEtq = new QTableView(clientArea());
    grdEtq->setObjectName(QStringLiteral("grdEtq"));
    m_modelo = new LabelListModel(qEtq, this);
    grdEtq->setModel(m_modelo);
    grdEtq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEtq->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEtq->verticalHeader()->hide();
    grdEtq->horizontalHeader()->setStretchLastSection(true);
    principal->addWidget(grdEtq, 1);

    pnlResumo = new QFrame(clientArea());
    pnlResumo->setObjectName(QStringLiteral("pnlResumo"));
    auto *linha = new QHBoxLayout(pnlResumo);
    lblLidas = resumo(pnlResumo, linha, "lblLidas", tr("Lidas"));
    lblGancheira = resumo(pnlResumo, linha, "lblGancheira", tr("Gancheira"));
    lblRestantes = resumo(pnlResumo, linha, "lblRestantes", tr("Restantes"));
    principal->addWidget(pnlResumo);
    resize(420, 360);

    // FormCreate
    qEtq.qtd_registros = 0;
    // mrNone means undecided, the state in which closeEvent refuses to close.
    setResult(forms::mrNone);
    // Hooked up only now because the refresh touches the model and the counters, which must
    // already exist.
    qEtq.afterPost = [this] { AtualizaResumoEtiquetas(); };

    // Qt emits clicked for the user's own clicks but not for setChecked or toggle, so code that
    // changes the box must call cbCodBarManualClick itself.
    shared::connectGuarded(cbCodBarManual, &QCheckBox::clicked, this,
                           [this] { cbCodBarManualClick(); });
    new forms::FieldExit(edtCodBarManual, [this] { edtCodBarManualExit(); });
}

TF_PesagemDesossaLeituraEtiqueta::~TF_PesagemDesossaLeituraEtiqueta()
{
    // The callback captures this dialog, so it is dropped before the members and widgets it uses
    // are torn down.
    qEtq.afterPost = nullptr;
}

void TF_PesagemDesossaLeituraEtiqueta::AtualizaResumoEtiquetas()
{
    m_modelo->recarrega();
    lblGancheira->setText(formato000(qEtq.qtd_registros));
    lblLidas->setText(formato000(qEtq.count()));
    lblRestantes->setText(formato000(qEtq.restantes()));
    // Lets the grid and counters repaint between labels read in quick succession. Other pending
    // events also run here, before the caller gets control back.
    QCoreApplication::processEvents();
}

void TF_PesagemDesossaLeituraEtiqueta::showEvent(QShowEvent *event)
{
    forms::TFilter5::showEvent(event);
    shared::guarded([this] { FormShow(); });
}

// A keyboard reader typing in manual mode types into this dialog while it is shown.
void TF_PesagemDesossaLeituraEtiqueta::FormShow()
{
    QCoreApplication::processEvents();
    if (leitorTecladoManual && leitorTecladoManual()) {
        cbCodBarManual->setChecked(true);
        cbCodBarManualClick();
        // Locked while the reader types into the field: neither the mouse nor F12, which tests
        // isEnabled, can untick it and disable the field.
        cbCodBarManual->setEnabled(false);
    } else {
        cbCodBarManual->setEnabled(true);
    }
}

void TF_PesagemDesossaLeituraEtiqueta::cbCodBarManualClick()
{
    const bool marcado = cbCodBarManual->isChecked();
    edtCodBarManual->setEnabled(marcado);
    if (marcado)
        edtCodBarManual->setFocus(Qt::OtherFocusReason);
    else
        edtCodBarManual->clear();
}

void TF_PesagemDesossaLeituraEtiqueta::edtCodBarManualExit()
{
    const QString codigo = edtCodBarManual->text().trimmed();
    // Leaving the field empty or with blanks only is no reading, and without a station callback
    // there is nowhere to send the code.
    if (codigo.isEmpty() || !LerCodigoBarraAcumulado)
        return;
    // The callback returns nothing, so acceptance is read from the list: 3 labels before and 4
    // after means taken, 3 and 3 means refused.
    const int antes = qEtq.count();
    LerCodigoBarraAcumulado(codigo);
    // Refused: the text stays for correction.
    if (qEtq.count() == antes)
        return;
    edtCodBarManual->clear();
    // With a keyboard reader the focus returns to the field, so that the next scan lands here too.
    // In ordinary manual typing the operator is free to move on.
    if (edtCodBarManual->isEnabled() && cbCodBarManual->isChecked() && leitorTecladoManual &&
        leitorTecladoManual())
        edtCodBarManual->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton2Click()
{
    // With 3 labels read for a hook of 4 pieces the dialog stays open. Only a shortfall is
    // stopped: an equal or higher count passes, and so does an empty list while qtd_registros is
    // 0.
    if (qEtq.count() < qEtq.qtd_registros) {
        forms::ExibeMensagem(tr("Foram lidas %1 etiquetas. Porém foi informado %2 peças na "
                                "gancheira!\rCancele a operação ou complete a leitura!")
                                 .arg(qEtq.count())
                                 .arg(qEtq.qtd_registros),
                             20);
        return;
    }
    // Sets a result other than mrNone, which closeEvent requires.
    done(forms::mrOk);
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton1Click()
{
    forms::TFilter5::SpeedButton1Click();
}

// Only "&OK" or "&Cancela" close the list.
void TF_PesagemDesossaLeituraEtiqueta::closeEvent(QCloseEvent *event)
{
    // Covers closing by any way other than the buttons, such as a window-system shortcut: the
    // event is ignored first, then the operator is told what to do.
    if (result() == forms::mrNone) {
        event->ignore();
        forms::ExibeMensagem(tr("Você deve confirmar no botão \"OK\" ou cancelar o "
                                "processo no botão \"Cancela\" para sair desse tela!"),
                             20);
        return;
    }
    event->accept();
}

bool TF_PesagemDesossaLeituraEtiqueta::FormKeyPress(QWidget *alvo, QKeyEvent *tecla)
{
    if (tecla->key() == Qt::Key_F12 && tecla->modifiers() == Qt::NoModifier) {
        if (cbCodBarManual->isEnabled()) {
            // toggle does not emit clicked, so the handler is run by hand to enable or clear the
            // field.
            cbCodBarManual->toggle();
            cbCodBarManualClick();
        }
        // A plain F12 is consumed even when the box is locked, so it does not reach the base
        // form's key handling.
        return true;
    }
    return forms::TFilter5::FormKeyPress(alvo, tecla);
}

} // namespace weighing::labelreading
