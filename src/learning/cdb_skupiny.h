// The storage object of lessons: the lesson list query, reading one lesson, and saving lessons and their
// word lists. One instance, made at start-up with the database connection.
#pragma once

class CDB_skupiny {};
