// placeholder so the library has an object
