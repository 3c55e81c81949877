// The smallest library that the loader can be tried on.

extern "C" int Answer()
{
    return 42;
}
