// The storage object of the word games' records. One instance, made at start-up with the database connection.
#pragma once

class CDB_Hry {};
