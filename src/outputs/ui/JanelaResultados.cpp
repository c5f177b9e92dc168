#include "outputs/ui/JanelaResultados.h"

#include "controls/ui/BotaoImagem.h"
#include "controls/ui/FiltroNumerico.h"
#include "controls/ui/JanelaPrincipal.h"
#include "controls/ui/ListaDigitavel.h"
#include "controls/ui/NavegacaoBotoes.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ArquivoProjeto.h"
#include "model/Etapas.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/TextoGuardado.h"
#include "model/ui/Associacoes.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "outputs/TabelaRelatorio.h"
#include "outputs/ui/BarrasDaJanela.h"
#include "outputs/ui/DadosCAD.h"
#include "outputs/ui/FigurasResultados.h"
#include "outputs/ui/Relatorio.h"
#include "outputs/ui/TOOLBAR.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

void BotaoImprimirClick(BotaoImagem* botao)
{
    if (botao->EstadoBotaoImagem.toUpper() == QLatin1String("NEXT"))
        ImprimeRelatorio();
}

void BotaoDetalhamentoClick(BotaoImagem* botao)
{
    if (botao->EstadoBotaoImagem.toUpper() == QLatin1String("NEXT"))
        GeraDadosCAD(CaminhoDadosCAD());
}

constexpr int AlturaLinha = 20;
// The reasons under the pictures show this many lines and scroll beyond: the pictures keep room for every position's
// name, apart from the others.
constexpr int LinhasDosMotivos = 6;
// The least width of the title column.
constexpr int Titulo = 150;

QString campo(const char* prefixo, int k, int j)
{
    return QString::fromLatin1(prefixo) + QString::number(k) + QString::number(j);
}

QLineEdit* caixa(QWidget* pai, const QString& nome, bool digitada, int largura)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    c->setReadOnly(!digitada);
    c->setFixedSize(largura, AlturaLinha);
    c->setAlignment(digitada ? Qt::AlignLeft : Qt::AlignRight);
    // A control character pasted into a name would keep the project from being saved, and a tab would reach the
    // file and the report's table: each goes as it comes in.
    if (digitada)
        QObject::connect(c, &QLineEdit::textChanged, c, [c](const QString& t) {
            if (const QString limpo = TextoGuardado::SemControle(t).remove(u'\t'); limpo != t)
                c->setText(limpo);
        });
    return c;
}

QComboBox* lista(QWidget* pai, const QString& nome, bool editavel, int largura)
{
    auto* l = new QComboBox(pai);
    l->setObjectName(nome);
    if (editavel)
        TornaDigitavel(l);
    // Return keeps the typed value without adding it: the entries stay one per admissible gauge.
    l->setInsertPolicy(QComboBox::NoInsert);
    l->setFixedSize(largura, AlturaLinha);
    return l;
}

QLabel* rotulo(QWidget* pai, const QString& texto, int largura = 0)
{
    auto* r = new QLabel(texto, pai);
    if (largura)
        r->setFixedWidth(largura);
    return r;
}

QLabel* rotulo(QWidget* pai, const char* texto, int largura = 0)
{
    return rotulo(pai, QString::fromUtf8(texto), largura);
}

// A bar position's role as its row shows it, before the area.
QString papel(const EsquemasResultados::Posicao& posicao)
{
    return QString::fromUtf8(posicao.papel) + QStringLiteral(" =");
}

QHBoxLayout* novaLinha(QBoxLayout* coluna, int recuo = 0)
{
    auto* l = new QHBoxLayout;
    l->setSpacing(4);
    if (recuo)
        l->addSpacing(recuo);
    coluna->addLayout(l);
    return l;
}

// The picture box of a tab: white, with its image label.
QWidget* caixaDeFigura(const char* nomeCaixa, const char* nomeImagem, QLabel*& imagem)
{
    auto* caixa = new QWidget;
    caixa->setObjectName(QString::fromLatin1(nomeCaixa));
    caixa->setAutoFillBackground(true);
    QPalette p = caixa->palette();
    p.setColor(QPalette::Window, Qt::white);
    caixa->setPalette(p);
    imagem = new QLabel(caixa);
    imagem->setObjectName(QString::fromLatin1(nomeImagem));
    return caixa;
}

void centra(QLabel* imagem)
{
    const QWidget* caixa = imagem->parentWidget();
    imagem->move((caixa->width() - imagem->width()) / 2, (caixa->height() - imagem->height()) / 2);
}

// The size a picture is drawn at in its box: the whole box up to its full size, so that no position's name is ever cut
// off; the full size while the box is not laid out.
QSize tamanhoNaCaixa(const QLabel* imagem)
{
    const QWidget* caixa = imagem->parentWidget();
    if (!caixa->isVisible() || caixa->size().isEmpty())
        return FigurasResultados::Tamanho;
    return caixa->size().boundedTo(FigurasResultados::Tamanho).expandedTo(QSize(1, 1));
}

void mostra(QLabel* imagem, const QPixmap& figura)
{
    imagem->setPixmap(figura);
    imagem->resize(figura.size());
    centra(imagem);
}

QString codigoDoEsquema(const QString& esquema)
{
    return QStringLiteral("0") + esquema;
}

} // namespace

JanelaResultados::JanelaResultados(const QString& esquema, const QString& quadro, SemLinhas)
    : FrameRes(new QGroupBox(quadro))
    , SSTabRes(new QTabWidget)
    , ButtonResToCargas(new BotaoImagem(QStringLiteral("ButtonResToCargas")))
    , ButtonResPrint(new BotaoImagem(QStringLiteral("ButtonResPrint")))
    , ButtonResPlot(new BotaoImagem(QStringLiteral("ButtonResPlot")))
    , Motivos(new QLabel)
    , esquema(esquema)
    , quadroDosMotivos(new QScrollArea)
{
    setObjectName(QStringLiteral("ESTx") + esquema);
    QFont fonte = font();
    fonte.setPointSize(8);
    setFont(fonte);
    setFixedSize(9435 / 15, 5040 / 15);
    SSTabRes->setObjectName(QStringLiteral("SSTabRes"));

    FrameRes->setObjectName(QStringLiteral("FrameRes"));
    FrameRes->setFixedWidth(356);
    auto* dentro = new QVBoxLayout(FrameRes);
    dentro->setContentsMargins(4, 2, 4, 4);
    dentro->addWidget(SSTabRes);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(ButtonResToCargas);
    botoes->addStretch();
    botoes->addWidget(ButtonResPrint);
    botoes->addWidget(ButtonResPlot);
    Motivos->setObjectName(QStringLiteral("Motivos"));
    Motivos->setWordWrap(true);
    Motivos->setTextFormat(Qt::PlainText);
    Motivos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Motivos->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    Motivos->hide();
    // However many positions it names, every reason can be read: beyond its height, it scrolls.
    quadroDosMotivos->setObjectName(QStringLiteral("QuadroMotivos"));
    quadroDosMotivos->setWidget(Motivos);
    quadroDosMotivos->setWidgetResizable(true);
    quadroDosMotivos->setFrameShape(QFrame::NoFrame);
    quadroDosMotivos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quadroDosMotivos->viewport()->installEventFilter(this);
    quadroDosMotivos->hide();
    auto* direita = new QVBoxLayout;
    direita->addWidget(figuras(), 1);
    direita->addWidget(quadroDosMotivos);
    direita->addLayout(botoes);
    auto* janela = new QHBoxLayout(this);
    janela->setContentsMargins(8, 4, 8, 8);
    janela->setSpacing(8);
    janela->addWidget(FrameRes);
    janela->addLayout(direita, 1);

    for (QWidget* w : {static_cast<QWidget*>(FrameRes), static_cast<QWidget*>(SSTabRes), static_cast<QWidget*>(SSTab1),
             static_cast<QWidget*>(ImgPlanta), static_cast<QWidget*>(ImgPerfil)})
        RestauraAoMover(w);
    PicPlanta->installEventFilter(this);
    PicPerfil->installEventFilter(this);

    connect(ButtonResToCargas, &BotaoImagem::MouseMove, this,
        [this] { TS_Buttons::BotaoNavegacaoMouseMove(ButtonResToCargas, false); });
    for (BotaoImagem* b : {ButtonResPrint, ButtonResPlot})
        connect(b, &BotaoImagem::MouseMove, this, [b] { TS_Buttons::BotaoNavegacaoMouseMove(b, true); });
    for (BotaoImagem* b : {ButtonResToCargas, ButtonResPrint, ButtonResPlot}) {
        connect(b, &BotaoImagem::MouseDown, this, [b] { TS_Buttons::BotaoNavegacaoMouseDown(b); });
        connect(b, &BotaoImagem::MouseUp, this, [b] { TS_Buttons::BotaoNavegacaoMouseUp(b); });
    }
    connect(ButtonResPrint, &BotaoImagem::Click, this, [this] { BotaoImprimirClick(ButtonResPrint); });
    connect(ButtonResPlot, &BotaoImagem::Click, this, [this] { BotaoDetalhamentoClick(ButtonResPlot); });
    connect(ButtonResToCargas, &BotaoImagem::Click, this, &JanelaResultados::ButtonResToCargasClick);
    connect(SSTabRes, &QTabWidget::currentChanged, this, &JanelaResultados::mudaPerfil);
}

void JanelaResultados::ButtonResToCargasClick()
{
    const QString palavra = ButtonResToCargas->EstadoBotaoImagem.toUpper();
    if (palavra == QLatin1String("STOP") || palavra == QLatin1String("DIE"))
        return;
    JanelaPrincipal::Atual().MostraFilha(Janela<ESTCARGAS>());
}

JanelaResultados::JanelaResultados(const QString& esquema)
    : JanelaResultados(esquema, QString(), SemLinhas {})
{
    const QString codigo = codigoDoEsquema(esquema);
    const EsquemasResultados::Esquema* e = EsquemasResultados::Procura(codigo);
    if (!e)
        return;
    FrameRes->setTitle(QString::fromUtf8(e->quadro));
    const int linhas = TS_OBJ::NumeroLances(codigo);
    // One title column for every tab, as wide as the longest title beside a box.
    int titulo = Titulo;
    const auto mede = [&](const QString& texto) { titulo = qMax(titulo, fontMetrics().horizontalAdvance(texto) + 2); };
    for (int k = 1; k <= linhas; ++k) {
        const EsquemasResultados::Elemento& el = *e->linhas[k - 1].elemento;
        for (int j = 1; j <= TS_OBJ::NumeroIdsReaMom(codigo, qint16(k)); ++j)
            mede(QString::fromUtf8(el.valores[j - 1].titulo));
        for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p)
            mede(papel(el.posicoes[p - 1]));
    }
    for (int k = 1; k <= linhas; ++k) {
        const qint16 linha = qint16(k);
        SSTabRes->addTab(
            Pagina(k, *e->linhas[k - 1].elemento, TS_OBJ::NumeroValoresReaMom(codigo, linha),
                TS_OBJ::NumeroIdsReaMom(codigo, linha), TS_OBJ::NumeroPosicoesArmadura(codigo, linha), titulo),
            QString::fromUtf8(e->linhas[k - 1].aba));
    }
}

void JanelaResultados::RestauraAoMover(QWidget* w)
{
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

QWidget* JanelaResultados::Pagina(
    int k, const EsquemasResultados::Elemento& elemento, int valores, int ids, int posicoes, int titulo)
{
    // Six values and three positions take the height of four and three.
    const bool compacta = valores > 4;
    // Made in the tabs it joins, its boxes take the window's font as they are made, not once more as it joins.
    auto* pagina = new QWidget(SSTabRes);
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(6, compacta ? 4 : 6, 6, compacta ? 2 : 6);
    coluna->setSpacing(compacta ? 1 : 3);

    // The values, each with its beam name when it has one; titles without a name run on over its column.
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(4);
    grade->setVerticalSpacing(compacta ? 1 : 3);
    grade->setColumnMinimumWidth(0, titulo);
    for (int j = 1; j <= valores; ++j) {
        const EsquemasResultados::Valor& v = elemento.valores[j - 1];
        grade->addWidget(rotulo(pagina, v.titulo), j - 1, 0, 1, j <= ids ? 1 : 3);
        if (j <= ids) {
            QLineEdit* apoio = caixa(pagina, campo("tsRESREAMOMID", k, j), true, 52);
            // No longer than the report's field takes it: a longer name would stop the report.
            apoio->setMaxLength(TabelaRelatorio::TamanhoNomeApoio);
            apoio->setToolTip(QStringLiteral("Nome da viga de apoio: até %1 caracteres, o que o relatório comporta.")
                                  .arg(TabelaRelatorio::TamanhoNomeApoio));
            connect(apoio, &QLineEdit::textChanged, this, [this] { gravaCampoAtivo(TextoGuardado::Do("tsREAMOMID")); });
            grade->addWidget(apoio, j - 1, 1);
            grade->addWidget(rotulo(pagina, "="), j - 1, 2);
        }
        grade->addWidget(caixa(pagina, campo("tsRESREAMOMVAL", k, j), false, 64), j - 1, 3);
        grade->addWidget(rotulo(pagina, v.unidade), j - 1, 4);
    }
    grade->setColumnStretch(5, 1);
    coluna->addLayout(grade);
    for (int p = 1; p <= posicoes; ++p) {
        if (!compacta)
            coluna->addSpacing(2);
        QHBoxLayout* l = novaLinha(coluna);
        l->addWidget(rotulo(pagina, papel(elemento.posicoes[p - 1]), titulo));
        l->addWidget(caixa(pagina, campo("tsRESARMAS", k, p), false, 52));
        l->addWidget(rotulo(pagina, "cm²/m"));
        l->addStretch();
        linhaDeBarras(pagina, coluna, k, p);
    }
    coluna->addStretch();
    return pagina;
}

void JanelaResultados::linhaDeBarras(QWidget* pagina, QBoxLayout* coluna, int k, int p)
{
    QHBoxLayout* l = novaLinha(coluna, 12);
    QLineEdit* n = caixa(pagina, campo("tsRESARMN", k, p), true, 30);
    n->setAlignment(Qt::AlignCenter);
    n->setMaxLength(TextoGuardado::Do("tsARMN").tamanho);
    n->setText(QString::number(EsquemasResultados::NumeroDaPosicao(codigoDoEsquema(esquema), k, p)));
    // Connected after the default number is set: it is not stored.
    connect(n, &QLineEdit::textChanged, this, [this] { gravaCampoAtivo(TextoGuardado::Do("tsARMN")); });
    connect(n, &QLineEdit::textChanged, this, &JanelaResultados::redesenha);
    // The exchange file holds the number: the toolbox's drawings follow it.
    connect(n, &QLineEdit::textChanged, this, &TOOLBAR::JulgaDesenhos);
    // The reasons name the positions by their numbers.
    connect(n, &QLineEdit::textChanged, this, [this] {
        if (!Motivos->isHidden())
            BarrasDaJanela::Explica(*this);
    });
    QComboBox* nb = lista(pagina, campo("tsRESARMNB", k, p), true, 48);
    QComboBox* fi = lista(pagina, campo("tsRESARMFI", k, p), false, 64);
    QComboBox* esp = lista(pagina, campo("tsRESARMESP", k, p), true, 56);
    QLineEdit* comp = caixa(pagina, campo("tsRESARMCOMP", k, p), false, 44);
    const std::pair<const char*, QWidget*> pecas[] = {{"N", n}, {"=", nb}, {"ø", fi}, {"c", esp}, {"-", comp}};
    for (const auto& [texto, campo] : pecas) {
        l->addWidget(rotulo(pagina, texto));
        l->addWidget(campo);
    }
    l->addStretch();

    FiltroNumerico::Instala(nb, QStringLiteral("99"), QStringLiteral("99"));
    FiltroNumerico::Instala(esp, QStringLiteral("99,9"), QStringLiteral("99,99"));
    BarrasDaJanela::Liga(*this, k, p, nb, fi, esp);
}

std::vector<ArquivoProjeto::Arranjo> JanelaResultados::Mostradas() const
{
    const QString codigo = ModeloEscada.CodigoConcepcao;
    std::vector<ArquivoProjeto::Arranjo> r;
    for (int k = 1; k <= TS_OBJ::NumeroLances(codigo); ++k)
        for (int p = 1; p <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++p) {
            const auto* nb = procura<QComboBox>(campo("tsRESARMNB", k, p));
            const auto* fi = procura<QComboBox>(campo("tsRESARMFI", k, p));
            const auto* esp = procura<QComboBox>(campo("tsRESARMESP", k, p));
            if (nb && fi && esp)
                r.push_back({k, p,
                    {nb->currentText(), ArquivoProjeto::BitolaNoArquivo(fi->currentText()), esp->currentText()}, {}});
        }
    return r;
}

void JanelaResultados::DefineMotivos(const QString& texto)
{
    Motivos->setText(texto);
    Motivos->setVisible(!texto.isEmpty());
    quadroDosMotivos->setVisible(!texto.isEmpty());
    ajustaMotivos();
}

void JanelaResultados::ajustaMotivos()
{
    // Hidden, the label has no text to measure.
    if (Motivos->text().isEmpty())
        return;
    // The scroll area knows a wrapped text's height only when told: as tall as its lines at the width it has.
    const int altura = Motivos->heightForWidth(quadroDosMotivos->viewport()->width());
    Motivos->setMinimumHeight(altura);
    // No taller than its lines: the pictures keep the rest of the column.
    quadroDosMotivos->setFixedHeight(qMin(altura, Motivos->fontMetrics().lineSpacing() * LinhasDosMotivos));
}

QMap<QString, QString> JanelaResultados::NomesDigitados() const
{
    static const QRegularExpression nomes(QStringLiteral("^(tsRESREAMOMID|tsRESARMN)[0-9][0-9]$"));
    QMap<QString, QString> r;
    for (const QLineEdit* c : findChildren<QLineEdit*>(nomes))
        r.insert(c->objectName(), c->text());
    return r;
}

void JanelaResultados::DigitaNomes(const QMap<QString, QString>& nomes)
{
    QWidget* foco = focusWidget();
    bool digitou = false;
    for (auto n = nomes.cbegin(); n != nomes.cend(); ++n)
        if (auto* c = procura<QLineEdit>(n.key()); c && c->text() != n.value()) {
            // Stored by the change handler of the box that has the focus.
            c->setFocus();
            c->setText(n.value());
            digitou = true;
        }
    if (digitou)
        (foco ? foco : this)->setFocus();
}

void JanelaResultados::gravaCampoAtivo(const TextoGuardado::Campo& campo)
{
    QWidget* c = focusWidget();
    if (c && c->objectName().isEmpty() && qobject_cast<QComboBox*>(c->parentWidget()))
        c = c->parentWidget();
    QString texto;
    if (auto* e = qobject_cast<QLineEdit*>(c))
        texto = e->text();
    else if (auto* l = qobject_cast<QComboBox*>(c))
        texto = l->currentText();
    else
        return;
    const QString n = c->objectName();
    if (n.size() < 2)
        return;
    TS_OBJ::GravaProjeto(QLatin1String(campo.tabela), QLatin1String(campo.nome), texto.left(campo.tamanho),
        n.mid(n.size() - 2, 1), n.right(1));
}

QWidget* JanelaResultados::figuras()
{
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    PicPlanta = caixaDeFigura("PicPlanta", "ImgPlanta", ImgPlanta);
    PicPerfil = caixaDeFigura("PicPerfil", "ImgPerfil", ImgPerfil);
    SSTab1->addTab(PicPlanta, QStringLiteral("Vista em Planta"));
    SSTab1->addTab(PicPerfil, QStringLiteral("Vista em Perfil"));
    return SSTab1;
}

QString JanelaResultados::CodigoDasFiguras() const
{
    // The ramp's profile for codes beginning with 1; the same plan for both.
    const bool rampa = ModeloEscada.CodigoConcepcao.left(1) == QLatin1String("1");
    return (rampa ? QStringLiteral("1") : QStringLiteral("0")) + esquema;
}

FigurasResultados::Numeros JanelaResultados::Numeros() const
{
    return [this](int k, int p) { return Texto(campo("tsRESARMN", k, p)); };
}

QPixmap JanelaResultados::FiguraPlanta(QSize tamanho) const
{
    return FigurasResultados::FiguraPlanta(CodigoDasFiguras(), Numeros(), nullptr, tamanho);
}

QPixmap JanelaResultados::FiguraPerfil(int k, QSize tamanho) const
{
    return FigurasResultados::FiguraPerfil(CodigoDasFiguras(), k, Numeros(), nullptr, tamanho);
}

void JanelaResultados::mostraPlanta()
{
    mostra(ImgPlanta, FiguraPlanta(tamanhoNaCaixa(ImgPlanta)));
}

void JanelaResultados::mostraPerfil()
{
    mostra(ImgPerfil, FiguraPerfil(linhaDoPerfil, tamanhoNaCaixa(ImgPerfil)));
}

void JanelaResultados::mudaPerfil(int aba)
{
    // Tabs are added before the window is loaded, whose load draws the first picture; the quantities tab has no
    // row.
    if (!ImgPerfil || ImgPerfil->pixmap().isNull() || aba < 0 || aba >= TS_OBJ::NumeroLances(CodigoDasFiguras()))
        return;
    linhaDoPerfil = aba + 1;
    mostraPerfil();
}

void JanelaResultados::mostraFiguras()
{
    mostraPlanta();
    mostraPerfil();
}

void JanelaResultados::redesenha()
{
    if (ImgPlanta && !ImgPlanta->pixmap().isNull())
        mostraFiguras();
}

void JanelaResultados::ajustaFigura(QLabel* imagem)
{
    // Before the first calculation's load there is no picture to fit.
    if (imagem->pixmap().isNull())
        return;
    if (imagem->size() == tamanhoNaCaixa(imagem))
        centra(imagem);
    else if (imagem == ImgPlanta)
        mostraPlanta();
    else
        mostraPerfil();
}

void JanelaResultados::Form_Load()
{
    JanelaPrincipal::Atual().AdicionaFilha(this);
    const QString codigo = ModeloEscada.CodigoConcepcao;
    SSTabRes->setCurrentIndex(0);
    SSTab1->setCurrentIndex(0);
    linhaDoPerfil = 1;
    mostraFiguras();
    if (FormResultadosCarregada(codigo) != this)
        return;
    setWindowTitle(Janela<ESTCONCEP>()->TS_TIPO_TEXTO);
    // A fresh window after every calculation: the references must reach it, not the one that went.
    TS_OBJ::AssociaControlesResultado(codigo);
}

void JanelaResultados::Form_QueryUnload()
{
    // The results go with the window; the names, numbers and bars the engineer gave stay in the project.
    Etapas::FechadaPeloX(Etapas::Etapa::Resultados);
}

void JanelaResultados::Form_Unload()
{
    JanelaPrincipal& m = JanelaPrincipal::Atual();
    m.DesligaSaidas();
    EstadoBotao(m.BotaoDaBarra(JanelaPrincipal::Botao::Resultados), QStringLiteral("STOP"));
    Descarrega<TOOLBAR>();
}

void JanelaResultados::Form_Activate()
{
    Passos::Atual().RestauraBotoesResultado();
    Passos::Atual().VerificaArmaduraResultado();
}

bool JanelaResultados::eventFilter(QObject* objeto, QEvent* e)
{
    // A box laid out anew (shown, or shorter while the reasons show) takes its picture drawn to fit it.
    if ((e->type() == QEvent::Resize || e->type() == QEvent::Show) && (objeto == PicPlanta || objeto == PicPerfil))
        ajustaFigura(objeto == PicPlanta ? ImgPlanta : ImgPerfil);
    if (e->type() == QEvent::Resize && objeto == quadroDosMotivos->viewport())
        ajustaMotivos();
    if (e->type() == QEvent::MouseMove)
        Passos::Atual().RestauraBotoesResultado();
    return QWidget::eventFilter(objeto, e);
}

template <class T> T* JanelaResultados::procura(const QString& nome) const
{
    // A name the index does not know may belong to a box made since it was made: made again.
    if (!porNome.contains(nome)) {
        porNome.clear();
        for (QWidget* w : findChildren<QWidget*>()) {
            if (w->objectName().isEmpty())
                continue;
            const auto achado = porNome.constFind(w->objectName());
            porNome.insert(w->objectName(), achado == porNome.cend() ? w : nullptr);
        }
    }
    if (const auto achado = porNome.constFind(nome); achado != porNome.cend() && *achado)
        return qobject_cast<T*>(achado->data());
    return findChild<T*>(nome);
}

QString JanelaResultados::Texto(const QString& nome) const
{
    if (auto* c = procura<QLineEdit>(nome))
        return c->text();
    if (auto* l = procura<QComboBox>(nome))
        return l->currentText();
    if (auto* r = procura<QLabel>(nome))
        return r->text();
    return QString();
}

void JanelaResultados::DefineTexto(const QString& nome, const QString& texto)
{
    if (auto* c = procura<QLineEdit>(nome))
        c->setText(texto);
    else if (auto* l = procura<QComboBox>(nome))
        l->setCurrentText(texto);
    else if (auto* r = procura<QLabel>(nome))
        r->setText(texto);
}

void JanelaResultados::LimpaLista(const QString& nome)
{
    if (auto* l = procura<QComboBox>(nome))
        l->clear();
}

void JanelaResultados::AdicionaItem(const QString& nome, const QString& item)
{
    if (auto* l = procura<QComboBox>(nome))
        l->addItem(item);
}

int JanelaResultados::NumeroItens(const QString& nome) const
{
    auto* l = procura<QComboBox>(nome);
    return l ? l->count() : 0;
}

QString JanelaResultados::Item(const QString& nome, int indice) const
{
    auto* l = procura<QComboBox>(nome);
    return l ? l->itemText(indice) : QString();
}

int JanelaResultados::Indice(const QString& nome) const
{
    auto* l = procura<QComboBox>(nome);
    return l ? l->currentIndex() : -1;
}

void JanelaResultados::DefineIndice(const QString& nome, int indice)
{
    if (auto* l = procura<QComboBox>(nome))
        l->setCurrentIndex(indice);
}

void JanelaResultados::Habilita(const QString& nome, bool habilitado)
{
    if (auto* w = procura<QWidget>(nome))
        w->setEnabled(habilitado);
}
