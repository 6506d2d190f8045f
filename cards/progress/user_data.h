// UserData: an empty class with no members; nothing stores anything in it.
#pragma once

class UserData {};
