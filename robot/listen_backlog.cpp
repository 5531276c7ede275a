#include "robot/listen_backlog.h"

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

bool WidenListenBacklog(int port) {
    // The library keeps its socket to itself: find it among the process's
    // own as the one listening on the port. Listening again on a listening
    // socket only sets its queue anew.
    rlimit limit{};
    const int last =
        getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536 ? static_cast<int>(limit.rlim_cur) : 65536;
    for (int fd = 0; fd < last; ++fd) {
        int accepting = 0;
        socklen_t size = sizeof accepting;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) != 0 || !accepting) continue;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
        int bound = -1;
        if (address.ss_family == AF_INET) bound = ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        if (address.ss_family == AF_INET6) bound = ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
        if (bound == port) return listen(fd, SOMAXCONN) == 0;
    }
    return false;
}
