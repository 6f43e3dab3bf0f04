// The station's creation, its show sequence and its closing.
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include "db/DatabaseError.h"
#include "devices/Rotinas.h"
#include "forms/AlarmPlayer.h"
#include "forms/TF_Mensagem.h"
#include "forms/TNumEdit.h"
#include "labels/PortDialogs.h"
#include "labels/graphics/TF_ImpressaoEtiquetaInternaGRF.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/destination/DestinationStatements.h"
#include "weighing/labelreading/LabelReader.h"
#include "weighing/labelreading/TF_PesagemDesossaLeituraEtiqueta.h"
#include "weighing/state/StationTares.h"
#include "weighing/station/StationLabelPort.h"
#include "weighing/station/StationReturn.h"
#include "weighing/station/StationRules.h"
#include "weighing/station/StationScreenRules.h"
#include "weighing/station/StationScreenStatements.h"
#include "weighing/station/StationStatements.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace weighing {

using namespace station;

// The queries only receive the board's database and their SQL text here; parameters and opening
// come later, mostly in FormShow(), because they depend on the order and line selected on the
// board at that moment. The board must outlive this form: ordem(), linha() and parametroBoard()
// read its queries on each call.
TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(TF_PesagemDesossa &board, QWidget *parent)
    : TCF_PesagemDesossaDetalhe(parent), Q_OrdemProducao(board.database(), sql::Q_OrdemProducao()),
      Q_Principal(board.database(), sql::Q_Principal()), Q_Total(board.database(), sql::Q_Total()),
      Q_Especie(board.database(), sql::Q_Especie()),
      Q_SiglaTipificacao(board.database(), sql::Q_SiglaTipificacao()),
      Q_QualidadeCarcaca(board.database(), sql::Q_QualidadeCarcaca()),
      Q_Funcionario(board.database(), sql::Q_Funcionario()),
      Q_Parametros(board.database(), sql::Q_Parametros()),
      Q_ParametrosVendas(board.database(), sql::Q_ParametrosVendas()),
      Q_ParametroNumeroEtiqueta(board.database(), sql::Q_ParametroNumeroEtiqueta()),
      Q_Enderecamento(board.database(), sql::Q_Enderecamento()),
      Q_RecipienteIndustrial(board.database(), sql::Q_RecipienteIndustrial()), m_board(board),
      m_db(board.database())
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    setWindowTitle(tr("Detalhes Entrada Produção"));
    setDatabase(&m_db);
    // Weight texts are parsed with "." explicitly; the process locale is left alone.
    estado.vUltimoCodigoBarraConfirmado.clear();
    estado.PastaTemp = devices::pastaTemporaria();
    F_PesagemQuarteioImpressora = new labels::TF_PesagemQuarteioImpressora(this);
    PlayerOk = new forms::AlarmPlayer(this);
    PlayerOk->setObjectName(QStringLiteral("PlayerOk"));
    PlayerErro = new forms::AlarmPlayer(this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));
    Label8->setText(textoPeso(0));
    estado.id_tabela_pcp_tendal = 0;
    m_modeloPrincipal = criaModeloPrincipal(this);
    // The grid gets its model before the wiring and creation steps below, so those steps already
    // find a grid with a model behind it.
    DBGrid1->setModel(m_modeloPrincipal);
    liga();
    criaLeitura();
    criaBalanca();
    ligaConfirmacao();
    ligaEstornos();
    ligaRetornoMateriaPrima(*this);
    criaProgresso();
}

TF_PesagemDesossaDetalhe::~TF_PesagemDesossaDetalhe()
{
    // The list's model reads Q_Principal, a member that is gone before QDialog's destructor hides
    // the window (and the grid asks its model for its size once more): hidden while it is alive.
    hide();
    // Once detached, the grid has nothing left that reads Q_Principal while the base destructors
    // take the widgets down.
    DBGrid1->setModel(nullptr);
}

// Reads the row the board's order query stands on at the time of the call. Nothing is cached, so
// moving the cursor on the board changes what this form sees.
db::Field TF_PesagemDesossaDetalhe::ordem(const char *coluna) const
{
    return m_board.Q_PesagemDesossa.field(QString::fromLatin1(coluna));
}

db::Field TF_PesagemDesossaDetalhe::linha(const char *coluna) const
{
    return m_board.Q_Linha.field(QString::fromLatin1(coluna));
}

// A closed or empty parameter query gives 0, so callers testing "== 1" or "!= 0" treat a missing
// row as the option being off.
int TF_PesagemDesossaDetalhe::parametroBoard(const char *coluna) const
{
    const db::Query &p = m_board.Q_Parametros;
    return p.isOpen() && !p.eof() ? int(p.field(QString::fromLatin1(coluna)).asInteger()) : 0;
}

qint64 TF_PesagemDesossaDetalhe::empresa() const
{
    return linha("CODIGO_EMPRESA").asInteger();
}

qint64 TF_PesagemDesossaDetalhe::familia() const
{
    return ordem("ID_FAMILIA").asInteger();
}

// The box is modal and lives on the stack: exec() holds the caller until the operator closes it,
// so code after this call runs only once the message has been dismissed.
void TF_PesagemDesossaDetalhe::mensagemGrande(const QString &texto, int tamanho)
{
    forms::TF_Mensagem janela(this);
    janela.setMensagem(texto, tamanho);
    janela.mostraOk();
    janela.exec();
}

// The show sequence: every step in its order.
void TF_PesagemDesossaDetalhe::FormShow()
{
    TCF_PesagemDesossaDetalhe::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    // The tares and mode flags are reset on each show, so nothing from an earlier session of the
    // same form object carries over.
    estado.vTaraCarretilha = 0;
    estado.utiliza_rfid = estado.ValidandoPallet = estado.vLendoPallet = false;
    btnOp->hide();

    abreOrdens();
    const bool controlaTerminal = parametroBoard("CONTROLA_PRODUCAO_TERMINAL") != 0;
    lblTerminal->setVisible(controlaTerminal);
    txtTerminal->setVisible(controlaTerminal);
    txtTerminal->setText(m_board.AliasTerminal);

    Label28->hide();
    Timer1->stop();
    Panel_Etiqueta->hide();
    codigoProdutoOld = 0;

    // A setting that is absent counts as 0. For the stock version that means ajustaVersaoEstoque()
    // takes the branch for versions other than 2.
    const QVariant versao = shared::LeConfig(m_db, QStringLiteral("VERSAO_CONTROLE_ESTOQUE"));
    estado.versaoControleEstoque = versao.isNull() ? 0 : versao.toInt();
    const QVariant rendimento = shared::LeConfig(m_db, QStringLiteral("utiliza_rendimento"));
    estado.utiliza_rendimento = rendimento.isNull() ? 0 : rendimento.toInt();
    estado.vTaraBalancim = 0;
    estado.v_apuracao_quantidade_expedida = 0;
    estado.v_tipo_classificacao = QStringLiteral("CSO");

    estado.exigeMateriaPrimaOP =
        int(LerParametroPcp(QStringLiteral("EXIGE_PRODUTO_MATERIA_PRIMA_OP")));
    estado.utiliza_controle_producao =
        int(LerParametroPcp(QStringLiteral("UTILIZA_CONTROLE_PRODUCAO")));

    // This comes before the first use of balanca->parametroPeriferico: the reader button just
    // below and the automatic weighing choice in aplicaDireitos() both depend on those values.
    abreBalancas(); // step 7
    btnLeitor->setVisible(balanca->parametroPeriferico.TipoLeitor == u"S");

    for (db::Query *q : {&Q_Parametros, &Q_ParametrosVendas, &Q_ParametroNumeroEtiqueta}) {
        q->setParam(QStringLiteral("CODIGO_EMPRESA"), empresa());
        q->open();
    }
    Q_Enderecamento.setParam(QStringLiteral("CODIGO_ALMOXARIFADO"),
                             linha("CODIGO_ALMOXARIFADO_PRODUCAO").asInteger());
    Q_Enderecamento.open();
    preencheCombo(DBLookupComboBox4, Q_Enderecamento, "DESCRICAO", "ID_ENDERECO_ALMOXARIFADO");
    // The user name has to be known before Q_Funcionario is opened, and abreListas() later passes
    // the same name to the species query.
    estado.Usuario_conectado = shared::UsuarioAtual(m_db);
    Q_Funcionario.setParam(QStringLiteral("USUARIO"), estado.Usuario_conectado);
    Q_Funcionario.open();

    estado.indexFormaEntradaAntigo = -1;
    F_PesagemQuarteioImpressora->ComboBox1->setCurrentIndex(0);
    // Needs Q_Funcionario open, since the employee's rights limit the entry mode. The mode is
    // selected silently here and takes effect only at cxRadioGroup1Click() further down.
    escolheFormaEntrada(); // steps 10 and 12
    aplicaDireitos();      // step 13

    // The upper limit never falls below 1: without a parameter row it is 1, a stored 0 or negative
    // number becomes 1, and a stored 4 stays 4.
    SpinGancheira->setMaximum(
        Q_Parametros.eof()
            ? 1
            : int(qMax<qint64>(
                  1, Q_Parametros.field(QStringLiteral("PECAS_MAXIMA_GANCHEIRA")).asInteger())));
    // findData() gives -1 when the line's address is not in the list, which leaves the combo with
    // no selection instead of the first address that preencheCombo() chose.
    DBLookupComboBox4->setCurrentIndex(
        DBLookupComboBox4->findData(linha("ID_ENDERECO_ALMOXARIFADO").asInteger()));
    estado.AtualizouOrdem = false;
    SpeedButton10->setEnabled(false);

    // isVisibleTo() looks at whether the panel itself was hidden, even if the window is not on
    // screen yet, where isVisible() would be false. With the container panel in use, NumEdit1
    // keeps the value it already has.
    if (!pnlRecipienteIndustrial->isVisibleTo(this))
        defineGramas(NumEdit1, 3300);
    defineGramas(edtTaraGancheira, 0);
    // Read back from the fields rather than from the constants above, so the state also agrees
    // with the value NumEdit1 kept when the default was skipped.
    estado.tara_carretilha_produto = campoGramas(NumEdit1);
    estado.tara_gancheira_produto = campoGramas(edtTaraGancheira);
    CarregarTarasFixas();
    Label8->setText(textoPeso(0));
    // Computed after the fixed tares are loaded. With the gross weight at zero the net is simply
    // minus the tare, which is why both displays show the same text.
    Label19->setText(textoTara(taraTotal()));
    Label22->setText(textoTara(taraTotal()));

    B_Confirma->setEnabled(false);
    estado.arquivo_balanca =
        shared::LeConfig(m_db, QStringLiteral("arquivo_balanca_desossa")).toString();

    AtualizaNumeroCarcaca();
    Edit1->setText(QString::number(estado.numero_carcaca));
    SpeedButton4Click(false);
    abreListas(); // step 19
    abrePrincipal();
    for (QComboBox *c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        c->setEnabled(true);

    // Only the value 1 opens the lot fields; any other value leaves them disabled. Focus follows
    // the same choice, because a disabled Edit4 could not take it and typing has to start in the
    // product field.
    const bool rendimento1 = estado.utiliza_rendimento == 1;
    for (QWidget *w : {static_cast<QWidget *>(Edit4), static_cast<QWidget *>(SpeedButton12),
                       static_cast<QWidget *>(SpeedButton13)})
        w->setEnabled(rendimento1);
    (rendimento1 ? static_cast<QWidget *>(Edit4) : Edit3)->setFocus(Qt::OtherFocusReason);
    // A lot number of 0 means the order has no lot; the lot field, its description and
    // id_parametro_lote are then left as they are.
    if (ordem("NUMERO_LOTE").asInteger() != 0) {
        Edit4->setText(ordem("NUMERO_LOTE").asString());
        Label16->setText(ordem("DESCRICAO_LOTE").asString());
        estado.id_parametro_lote = ordem("ID_PARAMETRO_LOTE").asInteger();
    }
    F_PesagemQuarteioImpressora->lerPortaDaTela(objectName());
    estado.habilitadoUE = verifica_habilitado_ue();

    AtualizaGrids();
    SpeedButton4Click(false);
    // Called by hand because escolheFormaEntrada() checked the radio button with the group's
    // signals blocked, so no handler has run for the chosen mode yet.
    cxRadioGroup1Click(estado.formaEntrada);
    ajustaVersaoEstoque(); // step 28

    pnlMensagem->hide();
    m_modeloPrincipal->setHeaderData(8, Qt::Horizontal,
                                     ordem("OPERACAO").asString() == u"R"
                                         ? tr("Etiqueta Reprocesso")
                                         : tr("Etiqueta Rastreabilidade"));
    // Runs after abreOrdens() has filled the combo, and is followed by a second AtualizaGrids() so
    // the grids are refreshed with the order query on the right row.
    posicionaOrdem(); // step 30
    estado.nomeTerminal = m_board.NomeTerminal;
    AtualizaGrids();

    const bool retorno = linha("UTILIZA_RETORNO_MATERIA_PRIMA").asInteger() == 1;
    btnRetornarMateriaPrima->setVisible(retorno);
    btnRetornarMateriaPrima->setEnabled(retorno);
    pnlParar->setVisible(parametroBoard("UTILIZA_CONTROLE_PARADAS") == 1);
    pnlDadosEspecie->setVisible(ordem("ORIGEM").asString() != u"I");

    habilitaPaineisTara(Edit3->text());
    // The container is chosen first and its tare applied next, since the tare depends on which
    // container is selected.
    SelecionarRecipienteAnterior();
    setTaraRecipiente();

    // Kept in the state because B_CarregarGRFClick() hands this layout to the graphics dialog
    // later.
    estado.FpLayout = verificaDestino(m_db, ordem("ID_ORDEM_PRODUCAO").asInteger()).layout;
    // The printer-graphics list of this order's layouts is made when "&Carregar GRF" opens.
    cbGancheiraClick();
}

// Opens the orders for the board's line, date and terminal and lists them in the combo. The
// selection is only the first row at this point; posicionaOrdem() moves it to the board's order.
void TF_PesagemDesossaDetalhe::abreOrdens()
{
    Q_OrdemProducao.setParam(QStringLiteral("ID_LINHA_PRODUCAO"),
                             linha("ID_LINHA_PRODUCAO").asInteger());
    Q_OrdemProducao.setParam(QStringLiteral("DATA_DESOSSA"), m_board.dataDesossa());
    Q_OrdemProducao.setParam(QStringLiteral("TERMINAL"), m_board.NomeTerminal);
    Q_OrdemProducao.setParam(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"),
                             qint64(parametroBoard("CONTROLA_PRODUCAO_TERMINAL")));
    const bool etapas = linha("POSSUI_ETAPAS_PRODUCAO").asInteger() == 1;
    // The process filters the orders only when the line has production stages and the board's
    // process query has a current row; in all other cases 0 is passed.
    Q_OrdemProducao.setParam(
        QStringLiteral("ID_PROCESSO"),
        etapas && m_board.Q_Processo.isOpen() && !m_board.Q_Processo.eof()
            ? m_board.Q_Processo.field(QStringLiteral("ID_PROCESSO")).asInteger()
            : qint64(0));
    Q_OrdemProducao.open();
    // preencheCombo() blocks the same combo again. That nests correctly, because each
    // QSignalBlocker restores the state it found, so signals stay blocked until this one ends too.
    const QSignalBlocker quieto(cmbOrdemProducao);
    preencheCombo(cmbOrdemProducao, Q_OrdemProducao, "DESCRICAO_OP", "ID_ORDEM_PRODUCAO");
}

// Adds one item per row, in row order, with the key as item data, so a combo index is also the
// query's row number; posicionaOrdem() relies on this. No change signal is sent, so a caller that
// needs the handler's effect must call it. A closed query leaves the combo empty with index -1.
void TF_PesagemDesossaDetalhe::preencheCombo(QComboBox *combo, db::Query &q, const char *texto,
                                             const char *chave)
{
    const QSignalBlocker quieto(combo);
    combo->clear();
    for (int r = 0; q.isOpen() && r < q.rowCount(); ++r) {
        q.setRow(r);
        combo->addItem(q.field(QString::fromLatin1(texto)).asString(),
                       q.field(QString::fromLatin1(chave)).asInteger());
    }
    // The loop moved the query's cursor to the last row; rewinding makes it agree with the combo,
    // which is set to its first item.
    if (q.isOpen())
        q.first();
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// The starting mode comes from the line's default and from whether the order has a slaughter date,
// and is then narrowed by the employee's rights. Without an employee row both rights are false.
void TF_PesagemDesossaDetalhe::escolheFormaEntrada()
{
    int forma = formaEntradaInicial(linha("FORMA_ENTRADA_PADRAO").asString(),
                                    !ordem("DATA_ABATE").isNull());
    const bool temFuncionario = !Q_Funcionario.eof();
    m_permitePesagemManual =
        temFuncionario &&
        Q_Funcionario.field(QStringLiteral("PERMITE_PESAGEM_DESOSSA_MANUAL")).asInteger() == 1;
    m_pesagemManual =
        temFuncionario &&
        Q_Funcionario.field(QStringLiteral("PESAGEM_DESOSSA_MANUAL")).asInteger() == 1;
    // Manual entry needs both rights; one alone leaves the button disabled.
    // formaEntradaPermitida() gets the same two flags, so the chosen mode and the button are
    // decided from the same facts.
    rbManual->setEnabled(m_permitePesagemManual && m_pesagemManual);
    forma = formaEntradaPermitida(forma, m_permitePesagemManual, m_pesagemManual);
    estado.formaEntrada = forma;
    const QSignalBlocker quieto(grupoFormaEntrada);
    // The mode must be the id of a button in the group, as button() returns null for an unknown
    // id.
    grupoFormaEntrada->button(forma)->setChecked(true);
}

void TF_PesagemDesossaDetalhe::aplicaDireitos()
{
    // An on-demand scale is confirmed when it answers: no automatic weighing.
    const bool automatica = direitoFuncionario("PERMITIR_PESAGEM_DESOSSA_AUT") &&
                            balanca->parametroPeriferico.protocoloBalancaPrix != 1;
    // Shown and ticked together: an employee who may weigh automatically starts with it on,
    // although ajustaVersaoEstoque() can untick it later in the show sequence.
    CheckBox1->setVisible(automatica);
    CheckBox1->setChecked(automatica);
}

void TF_PesagemDesossaDetalhe::abreListas()
{
    Q_Especie.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa());
    Q_Especie.setParam(QStringLiteral("USUARIO"), estado.Usuario_conectado);
    // An order without a family passes a typed null, not 0, so the statement can tell "no family"
    // from a family numbered 0.
    Q_Especie.setParam(QStringLiteral("FAMILIA"), ordem("ID_FAMILIA").isNull()
                                                      ? db::Value::null(db::Value::Type::Integer)
                                                      : db::Value(familia()));
    Q_Especie.setParam(QStringLiteral("ORIGEM"), ordem("ORIGEM").asString());
    Q_Especie.open();
    preencheCombo(DBLookupComboBox1, Q_Especie, "DESCRICAO", "ID_ESPECIE_GADO");
    Q_SiglaTipificacao.open();
    preencheCombo(DBLookupComboBox2, Q_SiglaTipificacao, "DESCRICAO", "ID_TIPIFICACAO_GADO");
    Q_QualidadeCarcaca.open();
    preencheCombo(DBLookupComboBox3, Q_QualidadeCarcaca, "DESCRICAO", "ID_QUALIDADE_CARCACA");
}

// Stock-control version 2 takes the product from the label; version 1 may reclassify it.
void TF_PesagemDesossaDetalhe::ajustaVersaoEstoque()
{
    const bool reclassifica = parametroBoard("RECLAS_PRODUTOS_ENTR_DESOSSA") == 1;
    // Keeps the product field's read-only flag, its background and its search button in step, so
    // the field never looks editable while it is locked.
    const auto produtoEditavel = [this](bool editavel) {
        Edit3->setReadOnly(!editavel);
        Edit3->setBackgroundRole(editavel ? QPalette::Base : QPalette::Button);
        SpeedButton1->setEnabled(editavel);
    };
    // Must run after FormShow() has set the lot fields from utiliza_rendimento, because version 2
    // locks the lot whatever that setting allowed.
    if (estado.versaoControleEstoque == 2) {
        cxRadioGroup1->hide();
        lblFormaEntrada->hide();
        Edit4->setReadOnly(true);
        Edit4->setBackgroundRole(QPalette::Button);
        SpeedButton12->setEnabled(false);
        // The product is locked only when all three conditions hold. An order with OPERACAO "R",
        // for example, stays editable even if reclassification is off.
        if (ordem("OPERACAO").asString() != u"R" &&
            ordem("FORMA_MOVIMENTACAO").asString() != u"S" && !reclassifica) {
            produtoEditavel(false);
        } else {
            produtoEditavel(true);
            // With the product open to change, automatic weighing is still offered but starts
            // unticked. The visibility test leaves it alone when aplicaDireitos() has hidden it.
            if (CheckBox1->isVisibleTo(this)) {
                CheckBox1->setEnabled(true);
                CheckBox1->setChecked(false);
            }
        }
    } else if (reclassifica) {
        // In the other versions the fields are only ever unlocked here; without reclassification
        // they keep the state they already had.
        produtoEditavel(true);
    }
}

void TF_PesagemDesossaDetalhe::posicionaOrdem()
{
    const qint64 id = ordem("ID_ORDEM_PRODUCAO").asInteger();
    const int indice = cmbOrdemProducao->findData(id);
    // The combo index serves directly as the row number. If the board's order is not in the list,
    // the index is -1: the query stays where it is and the combo shows no selection.
    if (indice >= 0)
        Q_OrdemProducao.setRow(indice);
    txtOrdemProducao->setText(ordem("ID_TABELA_PCP").asString());
    const QSignalBlocker quieto(cmbOrdemProducao);
    cmbOrdemProducao->setCurrentIndex(indice);
}

bool TF_PesagemDesossaDetalhe::verifica_habilitado_ue()
{
    return habilitadoUE(m_db, empresa());
}

double TF_PesagemDesossaDetalhe::LerParametroPcp(const QString &coluna)
{
    return lerParametroPcp(m_db, empresa(), coluna);
}

// The warning concerns a weight that was never recorded: the log names no weighing (the row
// under the grid's cursor is another weighing altogether).
void TF_PesagemDesossaDetalhe::GravaLog(const QString &liberadoPor)
{
    // The weight and its limits come from the members kept for the warning, so they must still
    // hold that warning's values when this is called. The connected user and the person who
    // released the weight are recorded separately.
    ApprovalLogEntry log;
    log.data = QDate::currentDate();
    log.usuario = estado.Usuario_conectado;
    log.liberadoPor = liberadoPor;
    log.terminal = estado.nomeTerminal;
    log.mensagem = estado.Mensagem;
    log.idOrdemProducao = ordem("ID_ORDEM_PRODUCAO").asInteger();
    log.peso = m_pesoAviso;
    log.pesoMinimo = m_limitesAviso.minimo;
    log.pesoMaximo = m_limitesAviso.maximo;
    gravaLog(m_db, log);
}

// 0 plays the confirmation sound; any other value plays the error sound.
void TF_PesagemDesossaDetalhe::TocarSom(int Tipo)
{
    try {
        if (Tipo == 0)
            PlayerOk->play(arquivoSomOk());
        else
            PlayerErro->play(forms::arquivoSomErro());
    } catch (...) {
        // a sound never stops the station
    }
}

void TF_PesagemDesossaDetalhe::LiberarMemoria()
{
    liberaMemoriaDoProcesso();
    // Pending events are delivered before this returns, so other handlers of the station can run
    // inside the call; callers should have their state consistent beforehand.
    QCoreApplication::processEvents();
}

// Stores the active order's id in the state and tells whether there is one. With no row, or an id
// of 0, the state holds 0 and false is returned once the operator has closed the message.
bool TF_PesagemDesossaDetalhe::BuscarOpTendalAtiva()
{
    db::Query q(m_db, sql::OpTendalAtiva());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa());
    q.open();
    estado.id_tabela_pcp_tendal =
        q.eof() ? 0 : q.field(QStringLiteral("ID_TABELA_PCP")).asInteger();
    if (estado.id_tabela_pcp_tendal != 0)
        return true;
    // The sound comes first because the message box blocks until it is closed.
    TocarSom(1);
    mensagemGrande(
        tr("Não é possível iniciar/estornar a pesagem! \rNão existe Ordem de Produção Tendal "
           "ativa  para a empresa %1 !")
            .arg(empresa()),
        27);
    return false;
}

void TF_PesagemDesossaDetalhe::DesmontarPallet(qint64 idPallet)
{
    db::Query q(m_db, sql::DesmontarPallet());
    q.setParam(QStringLiteral("ID_PALLET"), idPallet);
    q.execSql();
}

void TF_PesagemDesossaDetalhe::btnImpressoraClick()
{
    // The same dialog object is reused each time; FormShow() has already loaded this screen's port
    // into it.
    F_PesagemQuarteioImpressora->exec();
}

void TF_PesagemDesossaDetalhe::B_CarregarGRFClick()
{
    labels::graphics::TF_ImpressaoEtiquetaInternaGRF::abre(
        this, m_db, double(estado.FpLayout), ordem("ID_ORDEM_PRODUCAO").asInteger(),
        int(linha("ID_LAYOUT_ETQ_ENTRADA_DESOSSA").asInteger()));
}

// Weighing is flagged as stopped before the pallets, the scale and the reader port are released,
// and all of it happens before the base class handles the event.
void TF_PesagemDesossaDetalhe::closeEvent(QCloseEvent *event)
{
    estado.Pesando = false;
    descarregaPallets();
    b_Liga->setChecked(false);
    devices::fecharPorta(ComPortLeitor);
    TCF_PesagemDesossaDetalhe::closeEvent(event);
}

} // namespace weighing
