#include "arquivos/VizinhosDoBanco.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/MotivosArquivo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VizinhosDoBanco {

QString NaoComum(const ArquivoDestino::Destino& destino)
{
    for (const char* sufixo : Sufixos) {
        const QByteArray nome = destino.Nome() + sufixo;
        const auto aoLado = [&] { return MotivosArquivo::AoLado(destino.Caminho() + QLatin1String(sufixo)); };
        struct stat st { };
        struct stat alvo { };
        // Another program's journal may go between the looks.
        if (!destino.Ve(nome, st))
            continue;
        // A link to what is no file is named by what it leads to.
        if (S_ISLNK(st.st_mode) && fstatat(destino.Pasta(), nome.constData(), &alvo, 0) == 0 && !S_ISREG(alvo.st_mode))
            st = alvo;
        if (!S_ISREG(st.st_mode))
            return MotivosArquivo::NaoComum(st.st_mode, aoLado());
        if (faccessat(destino.Pasta(), nome.constData(), R_OK, AT_SYMLINK_NOFOLLOW) != 0 && errno == EACCES)
            return MotivosArquivo::SemLeitura(aoLado());
    }
    return {};
}

} // namespace VizinhosDoBanco
