// The storage object of test types: the list of a user's test types, saving a user's copy of a preset and
// restoring the preset. One instance, made at start-up with the database connection.
#pragma once

class CDB_zkouseni {};
