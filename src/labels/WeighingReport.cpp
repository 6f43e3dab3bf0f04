/*
 * Reads the weighings of a production order into rows and describes the page bands that print
 * them, in an analytic and a synthetic form. The bands fetch values by column name, so the names
 * inserted by linhasAnaliticas and linhasSinteticas must match those used in desenhoAnalitico and
 * desenhoSintetico. Group totals and the grand total are copied into each row, where the footers
 * find them. The analytic form takes those totals from separate sum statements, while the
 * synthetic one adds them up from its own rows. Row weights are added as whole grams and turned
 * into kilograms last.
 */
#include "labels/WeighingReport.h"

#include "db/Query.h"
#include "forms/NumEditRules.h"
#include "labels/WeighingReportStatements.h"

#include <QMap>

namespace labels::relatorio {

using namespace forms::report;

namespace {

// The columns of the current row of a query, named in upper case; numbers as doubles, dates
// as dates, weights exact to the gram.
Linha linhaDe(const db::Query &q)
{
    Linha linha;
    for (int c = 0; c < q.fieldCount(); ++c) {
        const db::Field campo = q.field(c);
        linha.insert(campo.name().toUpper(), campo.value());
    }
    return linha;
}

// Binds the values that both main statements take, with the break choice as 1 or 0. The weights
// and sum statements take other keys and are bound where they are run.
void parametros(db::Query &q, const Parametros &p)
{
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), p.codigoEmpresa);
    q.setParam(QStringLiteral("DATA_DESOSSA"), p.dataDesossa);
    q.setParam(QStringLiteral("ORDEM_PRODUCAO"), p.ordemProducao);
    q.setParam(QStringLiteral("QUEBRA_QUALIDADE"), p.quebraQualidade ? 1 : 0);
}

// Sums are converted once, after the adding is done in grams, so no rounding of doubles builds up:
// 12345 becomes 12.345.
double quilos(qint64 gramas)
{
    return double(gramas) / 1000.0;
}

// Sum and count of one statement's single row.
struct Soma
{
    double peso = 0;
    qint64 pecas = 0;
    double taraMedia = 0;
};

// Serves three statements: an argument left invalid is not bound, so the order total binds the
// order alone, the species total adds the species and the product total adds both. An id of 0
// still makes a valid QVariant and is bound.
Soma soma(db::Database &db, const QString &sql, qint64 ordem, const QVariant &especie = {},
          const QVariant &produto = {})
{
    db::Query q(db, sql);
    q.setParam(QStringLiteral("ORDEM_PRODUCAO"), ordem);
    if (especie.isValid())
        q.setParam(QStringLiteral("ID_ESPECIE_GADO"), especie.toLongLong());
    if (produto.isValid())
        q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), produto.toLongLong());
    q.open();
    Soma s;
    // The row is read without a test for none, so the statement has to return one even when
    // nothing matches, as a sum without grouping does.
    s.peso = quilos(q.field(QStringLiteral("PESO")).asGrams());
    s.pecas = q.field(QStringLiteral("QUANTIDADE")).asInteger();
    // A statement without this column leaves taraMedia at 0.
    if (q.fieldIndex(QStringLiteral("TARA_MEDIA")) >= 0)
        s.taraMedia = quilos(q.field(QStringLiteral("TARA_MEDIA")).asGrams());
    return s;
}

// Builds a band's fields in a line or two each.
Campo texto(const QString &t, double x, double y, double largura, double pontos = 9,
            bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    Campo c;
    c.texto = t;
    // The height follows the type size: 7 from 12 points up, 5 below that. A field that needs
    // another height, such as the logo, has it set afterwards.
    c.x = x, c.y = y, c.largura = largura, c.altura = pontos >= 12 ? 7 : 5;
    c.pontos = pontos, c.negrito = negrito, c.alinhamento = alinhamento;
    return c;
}

Campo coluna(const QString &nome, double x, double y, double largura, const QString &formato = {},
             double pontos = 9, bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    // Starts as a text field with no text, then switches the content kind so that the value comes
    // from the named column of the row.
    Campo c = texto({}, x, y, largura, pontos, negrito, alinhamento);
    c.conteudo = Conteudo::Coluna;
    c.coluna = nome;
    c.formato = formato;
    return c;
}

Campo numero(const QString &nome, double x, double largura, const QString &formato,
             bool negrito = true)
{
    return coluna(nome, x, 0.5, largura, formato, 9, negrito, Qt::AlignRight);
}

// "<pieces> Peças <weight> Kg" from x on.
QList<Campo> pecasEPeso(const QString &pecas, const QString &formatoPecas, const QString &peso,
                        const QString &formatoPeso, double x)
{
    // With x at 60 the pieces take 60 to 85, their label starts at 86, the weight takes 100 to 130
    // and Kg ends at 139. Anything further on the same line has to start beyond x + 79.
    return {numero(pecas, x, 25, formatoPecas), texto(QStringLiteral("Peças"), x + 26, 0.5, 12),
            numero(peso, x + 40, 30, formatoPeso), texto(QStringLiteral("Kg"), x + 71, 0.5, 8)};
}

Banda cabecalhoDaPagina(const QString &titulo)
{
    Banda b;
    b.nome = QStringLiteral("cabecalhoPagina");
    b.altura = 38;
    // The logo is 35 wide, so the title and the lines beside it start at 38. Its height of 18
    // replaces the 5 that 9 points would give, and it ends above the line at 29.
    Campo logo = texto({}, 0, 0, 35, 9);
    logo.conteudo = Conteudo::Logo;
    logo.altura = 18;
    b.campos = {
        logo,
        texto(titulo, 38, 0, 159, 14, true),
        texto(QStringLiteral("Ordem de Produção:"), 38, 10, 34),
        coluna(QStringLiteral("ID_ORDEM_PRODUCAO"), 72, 10, 30, {}, 9, true),
        texto(QStringLiteral("Data:"), 110, 10, 12),
        coluna(QStringLiteral("DATA"), 122, 10, 30, {}, 9, true),
        texto(QStringLiteral("Procedência:"), 38, 16, 34),
        coluna(QStringLiteral("DESCRICAO_PROCEDENCIA"), 72, 16, 125, {}, 9, true),
        texto(QStringLiteral("N. Certificado:"), 38, 22, 34),
        coluna(QStringLiteral("NUMERO_CERTIFICADO"), 72, 22, 60, {}, 9, true),
        texto(QStringLiteral("Placa:"), 0, 29, 20, 14, true),
        coluna(QStringLiteral("PLACA"), 20, 29, 50, {}, 14, true),
        texto(QStringLiteral("Total Estimado:"), 100, 29, 50, 14, true),
        coluna(QStringLiteral("QUANTIDADE"), 150, 29, 47, {}, 14, true),
    };
    // The large line sits at 29 with a height of 7 and ends at 36, so the rule at 37 clears it and
    // still lies within the band's 38.
    Campo regua = texto({}, 0, 37, 197);
    regua.altura = 0.5;
    regua.linhaAcima = true;
    b.campos.append(regua);
    return b;
}

Banda rodapeDaPagina()
{
    Banda b;
    b.nome = QStringLiteral("rodapePagina");
    b.altura = 6;
    Campo emissao = texto({}, 80, 1, 40, 8);
    emissao.conteudo = Conteudo::Emissao;
    Campo pagina = texto({}, 147, 1, 50, 8, false, Qt::AlignRight);
    pagina.conteudo = Conteudo::Pagina;
    Campo kolva = texto(QStringLiteral("Kolva - Sistemas Corporativos"), 0, 1, 70, 8);
    kolva.linhaAcima = true;
    // The width grows from 70 to 197 so that the line above runs across the whole band. The field
    // then covers the same span as the two others, so its text has to end before 80, where the
    // emission field starts.
    kolva.largura = 197;
    b.campos = {kolva, emissao, pagina};
    return b;
}

Banda banda(const QString &nome, double altura, QList<Campo> campos, bool visivel = true)
{
    Banda b;
    b.nome = nome;
    b.altura = altura;
    b.campos = std::move(campos);
    b.visivel = visivel;
    return b;
}

Desenho desenhoBase(const QString &titulo)
{
    Desenho d;
    d.nome = titulo;
    // The fields reach up to 197 across; with 6.35 on each side that makes 209.7, so a wider
    // margin takes room from them.
    d.margemEsquerda = d.margemDireita = 6.35;
    d.margemTopo = 6.35;
    d.margemBase = 12.7;
    d.cabecalhoPagina = cabecalhoDaPagina(titulo);
    d.rodapePagina = rodapeDaPagina();
    return d;
}

Grupo grupoEspecie(const QString &rotuloTotal, QList<Campo> total, bool manterJunto)
{
    Grupo g;
    g.coluna = QStringLiteral("ID_ESPECIE_GADO");
    g.cabecalho =
        banda(QStringLiteral("cabecalhoEspecie"), 8,
              {texto(QStringLiteral("Espécie:"), 0, 1, 22, 12, true),
               coluna(QStringLiteral("DESCRICAO_ESPECIE_GADO"), 22, 1, 150, {}, 12, true)});
    // The label takes 0 to 45, so the total fields passed in have to start beyond that; both
    // reports pass fields from 60 on.
    total.prepend(texto(rotuloTotal, 0, 0.5, 45, 9, true));
    g.rodape = banda(QStringLiteral("rodapeEspecie"), 8, total);
    g.manterJunto = manterJunto;
    return g;
}

Grupo grupoProduto(const QString &rotuloTotal, QList<Campo> total, bool manterJunto)
{
    Grupo g;
    g.coluna = QStringLiteral("CODIGO_PRODUTO");
    g.cabecalho = banda(QStringLiteral("cabecalhoProduto"), 8,
                        {texto(QStringLiteral("Produto:"), 4, 1, 22, 12, true),
                         coluna(QStringLiteral("CODIGO_PRODUTO"), 27, 1, 20, {}, 12, true),
                         coluna(QStringLiteral("DESCRICAO_PRODUTO"), 48, 1, 147, {}, 12, true)});
    // Indented by 4 and narrowed to 41, so it ends at 45 just as the species label does.
    total.prepend(texto(rotuloTotal, 4, 0.5, 41, 9, true));
    g.rodape = banda(QStringLiteral("rodapeProduto"), 7, total);
    g.manterJunto = manterJunto;
    return g;
}

// Despite its name, kPecas2 also formats the weights in the species and product totals of the
// analytic report. Three decimals are for single weights, subtotals, the mean tare and the grand
// total.
const QString kPecas2 = QStringLiteral("#,##0.00");
const QString kPeso3 = QStringLiteral("#,##0.000");

} // namespace

QList<Linha> linhasAnaliticas(db::Database &db, const Parametros &p)
{
    db::Query q(db, kRelatorio);
    parametros(q, p);
    q.open();
    const auto separadores = forms::numedit::separadores();
    // Keyed by species and product together, so a product that occurs in two species keeps two
    // sums.
    QMap<QPair<qint64, qint64>, Soma> produtos;
    QMap<qint64, Soma> especies;
    // Without rows the sum statement is not run, as there would be no row to carry the total.
    const Soma total = q.isEmpty() ? Soma() : soma(db, kSomaTotal, p.ordemProducao);
    QList<Linha> linhas;
    for (; !q.eof(); q.next()) {
        Linha linha = linhaDe(q);
        const qint64 especie = linha.value(QStringLiteral("ID_ESPECIE_GADO")).toLongLong();
        const qint64 produto = linha.value(QStringLiteral("SEQUENCIAL_PRODUTO")).toLongLong();

        // One weights query runs per report row, with that row's species, product and quality as
        // keys. It gets the same break choice as the main statement, so that both work on the same
        // grouping.
        db::Query pesos(db, kPeso);
        pesos.setParam(QStringLiteral("ORDEM_PRODUCAO"), p.ordemProducao);
        pesos.setParam(QStringLiteral("ID_ESPECIE_GADO"), especie);
        pesos.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), produto);
        pesos.setParam(QStringLiteral("ID_QUALIDADE_CARCACA"),
                       linha.value(QStringLiteral("ID_QUALIDADE_CARCACA")).toLongLong());
        pesos.setParam(QStringLiteral("QUEBRA_QUALIDADE"), p.quebraQualidade ? 1 : 0);
        pesos.open();
        QString lista;
        qint64 gramas = 0;
        for (; !pesos.eof(); pesos.next()) {
            const qint64 peso = pesos.field(QStringLiteral("PESO")).asGrams();
            gramas += peso;
            // Each weight goes in with a space before it and a dash after it. With a decimal
            // comma, 12345 g and 8000 g give " 12,345 - 8,000 -", and the last dash stays.
            lista += u' ' +
                     formataNumero(quilos(peso), kPeso3, separadores.decimal, separadores.milhar) +
                     QStringLiteral(" -");
        }
        linha.insert(QStringLiteral("PESOS"), lista);
        // Each row of the weights query counts as one piece.
        linha.insert(QStringLiteral("SUB_PECAS"), pesos.rowCount());
        linha.insert(QStringLiteral("SUB_PESO"), quilos(gramas));

        const auto chave = qMakePair(especie, produto);
        // The sum statements run once per product and once per species, however many rows repeat
        // them. The break choice is not bound to them, so these totals do not change with it.
        if (!produtos.contains(chave))
            produtos.insert(chave, soma(db, kSomaProduto, p.ordemProducao, especie, produto));
        if (!especies.contains(especie))
            especies.insert(especie, soma(db, kSomaEspecie, p.ordemProducao, especie));
        // QMap::value returns a copy, which the const reference keeps alive to the end of the loop
        // body.
        const Soma &doProduto = produtos.value(chave);
        const Soma &daEspecie = especies.value(especie);
        linha.insert(QStringLiteral("PRODUTO_PECAS"), doProduto.pecas);
        linha.insert(QStringLiteral("PRODUTO_PESO"), doProduto.peso);
        linha.insert(QStringLiteral("TARA_MEDIA"), doProduto.taraMedia);
        linha.insert(QStringLiteral("ESPECIE_PECAS"), daEspecie.pecas);
        linha.insert(QStringLiteral("ESPECIE_PESO"), daEspecie.peso);
        linha.insert(QStringLiteral("TOTAL_PECAS"), total.pecas);
        linha.insert(QStringLiteral("TOTAL_PESO"), total.peso);
        linhas.append(linha);
    }
    return linhas;
}

QList<Linha> linhasSinteticas(db::Database &db, const Parametros &p)
{
    db::Query q(db, kRelatorioSintetico);
    parametros(q, p);
    q.open();
    QList<Linha> linhas;
    // Sums in grams, exact; per product (within its species), per species, in all.
    QMap<QPair<qint64, qint64>, QPair<qint64, qint64>> produtos;
    QMap<qint64, QPair<qint64, qint64>> especies;
    QPair<qint64, qint64> geral{0, 0};
    // Holds each row's key at the row's own index, so the second pass can find its sums; the two
    // lists must grow together.
    QList<QPair<qint64, qint64>> chaves;
    for (; !q.eof(); q.next()) {
        Linha linha = linhaDe(q);
        // Read from the query as whole grams for the sums; the row's own TOTAL_PESO is replaced by
        // kilograms below.
        const qint64 gramas = q.field(QStringLiteral("TOTAL_PESO")).asGrams();
        const qint64 pecas = q.field(QStringLiteral("TOTAL_PECAS")).asInteger();
        const qint64 especie = linha.value(QStringLiteral("ID_ESPECIE_GADO")).toLongLong();
        // The key uses the column that grupoProduto breaks on, so a product footer and its sum
        // cover the same rows.
        const auto chave =
            qMakePair(especie, linha.value(QStringLiteral("CODIGO_PRODUTO")).toLongLong());
        // Adds the row to its product, its species and the grand total in one go. The map's
        // operator[] creates a missing entry as a pair of zeros; first holds pieces and second
        // holds grams.
        for (QPair<qint64, qint64> *s : {&produtos[chave], &especies[especie], &geral}) {
            s->first += pecas;
            s->second += gramas;
        }
        linha.insert(QStringLiteral("TOTAL_PESO"), quilos(gramas));
        linhas.append(linha);
        chaves.append(chave);
    }
    // A second pass is needed because a sum is complete only after the last row. Two rows of one
    // product with 1500 g and 2250 g both end up with 3.75 in PRODUTO_SOMA_PESO.
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        Linha &linha = linhas[i];
        const auto &produto = produtos.value(chaves.at(i));
        const auto &especie = especies.value(chaves.at(i).first);
        linha.insert(QStringLiteral("PRODUTO_SOMA_PECAS"), produto.first);
        linha.insert(QStringLiteral("PRODUTO_SOMA_PESO"), quilos(produto.second));
        linha.insert(QStringLiteral("ESPECIE_SOMA_PECAS"), especie.first);
        linha.insert(QStringLiteral("ESPECIE_SOMA_PESO"), quilos(especie.second));
        linha.insert(QStringLiteral("GERAL_SOMA_PECAS"), geral.first);
        linha.insert(QStringLiteral("GERAL_SOMA_PESO"), quilos(geral.second));
    }
    return linhas;
}

Desenho desenhoAnalitico(bool quebraQualidade)
{
    Desenho d = desenhoBase(QStringLiteral("Resumo de Pesagem para Desossa - Analítico"));
    // Species comes first and product within it, the same nesting the sums are keyed by. In the
    // product footer the weight ends with Kg at 139, which leaves room for the mean tare from 145
    // on.
    d.grupos = {
        grupoEspecie(QStringLiteral("Total da Espécie: "),
                     pecasEPeso(QStringLiteral("ESPECIE_PECAS"), kPecas2,
                                QStringLiteral("ESPECIE_PESO"), kPecas2, 60),
                     false),
        grupoProduto(QStringLiteral("Total do Produto: "),
                     pecasEPeso(QStringLiteral("PRODUTO_PECAS"), kPecas2,
                                QStringLiteral("PRODUTO_PESO"), kPecas2, 60) +
                         QList<Campo>{texto(QStringLiteral("Tara Média"), 145, 0.5, 20, 9, true),
                                      numero(QStringLiteral("TARA_MEDIA"), 163, 22, kPeso3),
                                      texto(QStringLiteral("Kg"), 186, 0.5, 8)},
                     false),
    };
    Grupo qualidade; // a break of its own, with nothing to print
    qualidade.coluna = QStringLiteral("ID_QUALIDADE_CARCACA");
    qualidade.cabecalho.visivel = qualidade.rodape.visivel = false;
    Grupo subtotal; // after each quality's line: its pieces and weight
    // The species does not change within a quality, so this group depends on the break of the
    // quality group listed before it to close and print its footer. Their order in the list
    // matters for that reason.
    subtotal.coluna = QStringLiteral("ID_ESPECIE_GADO");
    subtotal.cabecalho.visivel = false;
    // quebraQualidade decides only whether this footer is visible; the quality and subtotal groups
    // stay in the design either way.
    subtotal.rodape =
        banda(QStringLiteral("rodapeQualidade"), 6,
              QList<Campo>{texto(QStringLiteral("Subtotal"), 8, 0.5, 16, 9, true),
                           texto(QStringLiteral("Qualidade:"), 24, 0.5, 18),
                           coluna(QStringLiteral("DESCRICAO_QUALIDADE_CARCACA"), 42, 0.5, 30)} +
                  pecasEPeso(QStringLiteral("SUB_PECAS"), kPecas2, QStringLiteral("SUB_PESO"),
                             kPeso3, 60),
              quebraQualidade);
    d.grupos << qualidade << subtotal;
    Campo pesos = coluna(QStringLiteral("PESOS"), 8, 0.5, 189, {}, 8, true);
    // The list of weights has no fixed length, which a plain field one line high could not hold,
    // so this field is marked memo.
    pesos.memo = true;
    d.detalhe = banda(QStringLiteral("detalhe"), 6, {pesos});
    d.sumario = banda(QStringLiteral("sumario"), 10,
                      QList<Campo>{texto(QStringLiteral("Total Geral"), 0, 2, 45, 10, true)} +
                          pecasEPeso(QStringLiteral("TOTAL_PECAS"), kPecas2,
                                     QStringLiteral("TOTAL_PESO"), kPeso3, 60));
    // pecasEPeso places its fields at 0.5; this brings them level with the label at 2 in the
    // taller summary band.
    for (Campo &c : d.sumario.campos)
        c.y = 2;
    return d;
}

Desenho desenhoSintetico(bool quebraQualidade)
{
    // The part after the semicolon is for negative numbers: pieces print without decimals, and
    // -1234 keeps its sign in front of the grouped digits.
    const QString pecas = QStringLiteral("#,0;-#,0");
    const QString peso = QStringLiteral("#,0.000;-#,0.000");
    Desenho d = desenhoBase(QStringLiteral("Resumo de Pesagem para Desossa - Sintético"));
    // The footers read the SOMA columns that the second pass of linhasSinteticas fills in. Both
    // groups are to be kept together on a page, which the analytic report does not ask for.
    d.grupos = {
        grupoEspecie(QStringLiteral("Total Espécie:"),
                     pecasEPeso(QStringLiteral("ESPECIE_SOMA_PECAS"), pecas,
                                QStringLiteral("ESPECIE_SOMA_PESO"), peso, 60),
                     true),
        grupoProduto(QStringLiteral("Total Produto:"),
                     pecasEPeso(QStringLiteral("PRODUTO_SOMA_PECAS"), pecas,
                                QStringLiteral("PRODUTO_SOMA_PESO"), peso, 60),
                     true),
    };
    // TOTAL_PECAS and TOTAL_PESO are the row's own figures here, while in the analytic rows the
    // same names hold the grand total. Without the break by quality this band is hidden, and the
    // group footers stay visible with the totals their rows carry.
    d.detalhe = banda(QStringLiteral("detalhe"), 6,
                      QList<Campo>{texto(QStringLiteral("Qualidade:"), 8, 0.5, 20, 9, true),
                                   coluna(QStringLiteral("DESCRICAO_QUALIDADE_CARCACA"), 29, 0.5,
                                          31, {}, 9, true)} +
                          pecasEPeso(QStringLiteral("TOTAL_PECAS"), pecas,
                                     QStringLiteral("TOTAL_PESO"), peso, 60),
                      quebraQualidade);
    // Each row carries the same grand total, so it does not matter which row this band is printed
    // from.
    d.sumario = banda(QStringLiteral("sumario"), 10,
                      QList<Campo>{texto(QStringLiteral("Total Geral:"), 0, 2, 45, 10, true)} +
                          pecasEPeso(QStringLiteral("GERAL_SOMA_PECAS"), pecas,
                                     QStringLiteral("GERAL_SOMA_PESO"), peso, 60));
    for (Campo &c : d.sumario.campos)
        c.y = 2;
    return d;
}

} // namespace labels::relatorio
