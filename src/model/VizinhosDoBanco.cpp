#include "model/VizinhosDoBanco.h"

#include "model/MotivosArquivo.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace VizinhosDoBanco {

QString NaoComum(const QString& caminho)
{
    for (const char* sufixo : Sufixos) {
        const QString vizinho = caminho + QLatin1String(sufixo);
        const QByteArray nome = QFile::encodeName(vizinho);
        struct stat st { };
        struct stat alvo { };
        // Another program's journal may go between the looks.
        if (lstat(nome.constData(), &st) != 0)
            continue;
        // A link to what is no file is named by what it leads to.
        if (S_ISLNK(st.st_mode) && stat(nome.constData(), &alvo) == 0 && !S_ISREG(alvo.st_mode))
            st = alvo;
        if (!S_ISREG(st.st_mode))
            return MotivosArquivo::NaoComum(st.st_mode, MotivosArquivo::AoLado(vizinho));
        if (access(nome.constData(), R_OK) != 0 && errno == EACCES)
            return MotivosArquivo::SemLeitura(MotivosArquivo::AoLado(vizinho));
    }
    return {};
}

} // namespace VizinhosDoBanco
