# The tests' and benchmarks' own PostgreSQL server (tests/support/PostgresServer.h): Debian
# keeps the server's programs out of PATH, under the version's own folder, the newest of
# which is taken.
file(GLOB postgres_folders LIST_DIRECTORIES true /usr/lib/postgresql/*/bin)
list(SORT postgres_folders COMPARE NATURAL ORDER DESCENDING)
find_program(PLUMORA_INITDB initdb HINTS ${postgres_folders})
if(PLUMORA_INITDB)
    # A link to initdb elsewhere leads to the folder that holds the others beside it.
    file(REAL_PATH ${PLUMORA_INITDB} initdb)
    cmake_path(GET initdb PARENT_PATH PLUMORA_POSTGRES_BIN)
else()
    # Still built, so that each user fails saying what to install rather than passing.
    message(WARNING "PostgreSQL's initdb not found: the server tests will fail (install postgresql)")
    set(PLUMORA_POSTGRES_BIN "")
endif()

# Lets `target` start servers of its own.
function(plumora_use_test_postgres target)
    target_compile_definitions(${target} PRIVATE
        PLUMORA_POSTGRES_BIN="${PLUMORA_POSTGRES_BIN}"
        PLUMORA_POSTGRES_SCRIPT="${PROJECT_SOURCE_DIR}/tests/support/postgres-server.sh")
endfunction()
