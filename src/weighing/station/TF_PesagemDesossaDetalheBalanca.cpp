// The station's scale side plugged in: the scale object with the station's widgets and hooks,
// its opening at show, F5 and the manual weight (ChkPesagemManual, leaving the weight and the
// manual quantity).
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include "db/Value.h"
#include "forms/FieldExit.h"
#include "forms/MessageBoxes.h"
#include "forms/TNumEdit.h"
#include "shared/Guard.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/confirmation/ConfirmationValues.h"
#include "weighing/scale/ScaleReading.h"
#include "weighing/station/StationRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace weighing {

using namespace station;

bool TF_PesagemDesossaDetalhe::direitoFuncionario(const char *coluna) const
{
    return Q_Funcionario.isOpen() && !Q_Funcionario.eof() &&
           Q_Funcionario.field(QString::fromLatin1(coluna)).asInteger() == 1;
}

void TF_PesagemDesossaDetalhe::criaBalanca()
{
    ScaleWidgets w;
    w.Label8 = Label8;
    w.Label19 = Label19;
    w.Label22 = Label22;
    w.Edit2 = Edit2;
    w.B_Confirma = B_Confirma;
    w.CheckBox1 = CheckBox1;
    w.ChkPesagemManual = ChkPesagemManual;
    w.CheckBox2 = CheckBox2;
    w.cmbBalanca = cmbBalanca;
    w.lblBalanca = lblBalanca;
    w.lblAguardandoPesagem = lblAguardandoPesagem;
    w.Label28 = Label28;
    w.Timer1 = Timer1;
    w.b_Liga = b_Liga;
    w.lblScaleStatus = lblScaleStatus;
    w.lblEstadoBalanca = lblEstadoBalanca;
    w.ComPortLeitor = ComPortLeitor;
    w.DataPacketLeitor = DataPacketLeitor;

    ScaleHooks g;
    g.dados = [this] {
        ScaleStationData d;
        d.taraTotal = taraTotal();
        d.pnlMensagemVisivel = pnlMensagem->isVisibleTo(this);
        const int coluna =
            Q_Principal.isOpen() ? Q_Principal.fieldIndex(QStringLiteral("Peso")) : -1;
        const QModelIndex atual = DBGrid1->currentIndex();
        const int linhaAtual = atual.isValid() ? atual.row() : 0;
        if (coluna >= 0 && linhaAtual < Q_Principal.rowCount())
            d.pesoLinhaAtual = Q_Principal.fieldAt(linhaAtual, coluna).asGrams();
        return d;
    };
    g.CheckBox2Click = [this] { CheckBox2Click(); };
    g.B_ConfirmaClick = [this](QObject *sender) {
        if (confirmar)
            confirmar(sender);
    };
    g.permitePesagemAutomatica = [this] {
        return direitoFuncionario("PERMITIR_PESAGEM_DESOSSA_AUT");
    };
    g.mostrarErro = [this](const QString &texto) { forms::showError(this, texto); };
    // An on-demand reading without a weight is refused like any confirmation.
    g.recusarLeitura = [this](const QString &texto) { recusa(texto, kFonteMensagemGrande); };

    const db::Query &linhas = m_board.Q_Linha;
    const int codigoEmpresa = linhas.isOpen() && !linhas.eof() ? int(empresa()) : 0;
    balanca = std::make_unique<ScaleControl>(estado, m_db, codigoEmpresa, m_board.NomeTerminal, w,
                                             std::move(g));

    shared::connectGuarded(B_Confirma, &QToolButton::clicked, this,
                           [this] { confirmar(B_Confirma); });
    shared::connectGuarded(ChkPesagemManual, &QCheckBox::clicked, this,
                           [this] { ChkPesagemManualClick(); });
    shared::connectGuarded(nEdtQtdManual, &forms::TNumEdit::OnExit, this,
                           [this] { nEdtQtdManualExit(); });
    new forms::FieldExit(Edit2, [this] { Edit2Exit(); });
    new forms::SelectOnEntry(Edit2);
}

void TF_PesagemDesossaDetalhe::abreBalancas()
{
    balanca->abrir();
    // The fixed routine reads its frame format from the board's row of this station.
    balanca->setParametrosLeituraFixa(parametrosLeituraFixa(m_board.Q_Parametro_Balanca));
}

// Manual weighing: the weight is typed, the scale is off; unticked, the scale reads again.
void TF_PesagemDesossaDetalhe::aplicaPesagemManual(bool manual)
{
    Edit2->setReadOnly(!manual);
    // The switch runs its own on/off action when it changes; otherwise the action runs here.
    if (b_Liga->isChecked() != !manual)
        b_Liga->setChecked(!manual);
    else if (manual)
        balanca->b_LigaOff();
    else
        balanca->b_LigaOn();
    B_Confirma->setEnabled(manual);
    Panel9->setVisible(!manual);
    estado.Pesando = !manual;
    if (manual && Edit2->hasFocus())
        Edit2->selectAll();
}

void TF_PesagemDesossaDetalhe::mostraPesagemManual()
{
    const bool oferecida =
        modoComBalanca(estado.formaEntrada) && direitoFuncionario("PESAGEM_DESOSSA_LEITOR");
    if (!oferecida && ChkPesagemManual->isChecked()) {
        // Out of the scale modes the mode itself says how the weight comes in.
        ChkPesagemManual->setChecked(false);
        Panel9->show();
    }
    ChkPesagemManual->setVisible(oferecida);
}

void TF_PesagemDesossaDetalhe::mostraOcupada()
{
    lblOcupada->setText(ocupacao.refusal());
    lblOcupada->show();
    QTimer::singleShot(3000, lblOcupada, [rotulo = lblOcupada] { rotulo->hide(); });
    TocarSom(1);
}

void TF_PesagemDesossaDetalhe::ChkPesagemManualClick()
{
    if (direitoFuncionario("PESAGEM_DESOSSA_LEITOR"))
        aplicaPesagemManual(ChkPesagemManual->isChecked());
}

// Leaving a typed weight confirms it; a refused weight gives way to the tare display.
void TF_PesagemDesossaDetalhe::Edit2Exit()
{
    // The running path moved the focus: no operator asked for a confirmation.
    if (ocupacao.busy())
        return;
    if (ChkPesagemManual->isChecked() && gramas(Edit2->text()) > 0) {
        confirmar(Edit2);
        if (!estado.PermiteGravar)
            Edit2->setText(Label19->text());
        if (estado.leitor_usb) {
            Edit6->setEnabled(true);
            Edit6->setFocus(Qt::OtherFocusReason);
        }
    }
    if (direitoFuncionario("PESAGEM_DESOSSA_LEITOR") && ChkPesagemManual->isChecked())
        aplicaPesagemManual(true);
}

void TF_PesagemDesossaDetalhe::nEdtQtdManualExit()
{
    if (estado.formaEntrada == Manual && gramas(Edit2->text()) > 0 && nEdtQtdManual->Value() > 0)
        B_Confirma->click();
}

} // namespace weighing
