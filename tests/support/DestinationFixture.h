#pragma once
// Destination markets and carcasses for the destination-market checks, each in a line or two:
// destinations with their requirements, the sales orders that tie them to a plan table, origin
// rules, carcasses with their cold-room readings and anomalies, quartered and received boxes.

#include "support/ErpFixtures.h"

#include <QDate>
#include <QString>

namespace erp {

// Requirements of one destination; an empty text is a null column.
struct DestinationSpec
{
    QString sigla;
    bool dataAbate = false, ph = false, tempoMaturacao = false, classificadoAbate = false;
    bool imprimeEtiqueta = false, exigenciaCronologia = false;
    QString quantidadeTempo; // hours
    QString modelo = "N";    // modelo_rastreabilidade
    QString mesMinimo, mesMaximo;
    QString minimoPh, maximoPh, minimoPhMaturado, maximoPhMaturado;
    qint64 layout = 0; // 0: none
    bool mercadoInterno = false;
};

struct CarcassSpec
{
    QDate dataAbate;
    int sequencia = 42;
    qint64 origemA = 0, origemB = 0; // procedencia_final(_b); 0: none
    qint64 origemLote = 0;           // destination of the slaughter lot; 0: none
    int dia = 0;                     // number of the slaughter day; 0: none
    QString brinco = "BR0042";
    int idadeInicio = -1, idadeFim = -1; // -1: no age class
    QString chileA, chileB;
};

struct CarcassRecord
{
    qint64 idRegistroAbate = 0;
    qint64 idCarcacaPesagem = 0;
    qint64 idLoteAbate = 0;
};

class DestinationFixture
{
public:
    explicit DestinationFixture(Fixtures &erp) : m_erp(erp) {}

    qint64 destino(const DestinationSpec &spec);
    // A carcass origin (a destination row of kind "P").
    qint64 origem(const QString &sigla);
    qint64 layout(bool ativo);
    // A sales order for the destination, as an item of the plan table.
    void vende(const Company &company, qint64 planTable, qint64 destino);
    void regra(qint64 destino, qint64 origem, bool permitir = true);
    CarcassRecord carcaca(const Company &company, const CarcassSpec &spec);
    // A cold-room stay of the carcass: closed at 18:00 on the slaughter day, opened `horas`
    // later, in room "3 - Câmara 3".
    void leituraPh(const Company &company, qint64 idRegistroAbate, const QString &ph, int horas,
                   bool maturada = true);
    // An anomaly of the carcass ("AB", "A" or "B") that disqualifies it for the destination.
    void anomalia(qint64 idRegistroAbate, qint64 destino, const QString &motivo,
                  const QString &banda = "AB");
    void loteDesclassificado(qint64 idLoteAbate, qint64 destino);
    // A box made by quartering the carcass.
    Lot caixaQuarteada(const Company &company, const Product &product, const CarcassRecord &carcaca,
                       const QString &boxNumber);
    // A box received from another plant on a reception document of the destination (0: none).
    Lot caixaRecebida(const Company &company, const Product &product, const QString &boxNumber,
                      qint64 destinoRecepcao = 0);

private:
    void run(const QString &sql) { m_erp.db().executeScript(sql); }

    Fixtures &m_erp;
    qint64 m_id = 7000;
};

} // namespace erp
