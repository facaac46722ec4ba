// The storage object of lesson groups: loading, renaming and deleting a user's groups. One instance, made at
// start-up with the database connection.
#pragma once

class CDB_stitky {};
